#include "HalcyraApp.h"

// The one application object, constructed before WinMain runs. It lives in
// the program's own object file so that the linker always keeps it.
namespace {
CHalcyraApp theApp;
}

CHalcyraApp& TheApp() { return theApp; }
