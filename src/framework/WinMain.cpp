#include "LibrarySearch.h"
#include "WinApp.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // Before anything can load a library by name.
  fw::RestrictLibrarySearchToSystemFolder();
  return fw::RunApplication(instance);
}
