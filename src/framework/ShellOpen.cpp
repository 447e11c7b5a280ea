#include "ShellOpen.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

void OpenWithShell(const std::string& address) {
  ShellExecuteA(nullptr, "open", address.c_str(), "", "", SW_SHOWNORMAL);
}
