// Leaves its mark the moment a process loads it, before any of its exports
// could be called: what a planted library runs first is its DllMain.
#include <windows.h>

#include "LoadMarker.h"
#include "Scoped.h"

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t path[MAX_PATH + sizeof kLoadMarkerEndingW / sizeof(wchar_t)] = {};
  const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  if (length > 0 && length < MAX_PATH) {
    lstrcpyW(path + length, kLoadMarkerEndingW);
    const fw::ScopedHandle marker(
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  }
  // It exports nothing of the library it stands in for: the process would
  // fail at its first call into it, with a crash report.
  TerminateProcess(GetCurrentProcess(), kLoadMarkerExitCode);
  return FALSE;
}
