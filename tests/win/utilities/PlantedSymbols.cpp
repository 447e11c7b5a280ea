// A symbol-handler library that starts for anyone who loads it, built beside
// the tests as a planted file: a loader that took it from the program's
// folder would start the handler with it.
#include <windows.h>

extern "C" {

__declspec(dllexport) DWORD WINAPI SymSetOptions(DWORD options) { return options; }

__declspec(dllexport) BOOL WINAPI SymInitialize(HANDLE, const char*, BOOL) { return TRUE; }

__declspec(dllexport) DWORD64 WINAPI
    SymLoadModule64(HANDLE, HANDLE, const char*, const char*, DWORD64, DWORD) {
  return 0x10000;
}

__declspec(dllexport) BOOL WINAPI SymCleanup(HANDLE) { return TRUE; }
}
