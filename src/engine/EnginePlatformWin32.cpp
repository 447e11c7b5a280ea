#include <windows.h>
// dbghelp.h needs the types of windows.h first.
#include <dbghelp.h>

#include "EnginePlatform.h"

namespace engine_platform {

void* HeapAllocate(size_t n) { return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, n); }

size_t HeapBlockSize(const void* block) { return HeapSize(GetProcessHeap(), 0, block); }

void HeapRelease(void* block) {
  if (block != nullptr) HeapFree(GetProcessHeap(), 0, block);
}

bool StartSymbolHandler() {
  const HANDLE process = GetCurrentProcess();
  SymSetOptions(SYMOPT_UNDNAME | SYMOPT_LOAD_LINES);
  if (!SymInitialize(process, nullptr, FALSE)) return false;
  char exeFile[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, exeFile, MAX_PATH);
  if (length == 0 || length >= MAX_PATH ||
      SymLoadModule64(process, nullptr, exeFile, nullptr, 0, 0) == 0) {
    SymCleanup(process);
    return false;
  }
  return true;
}

void StopSymbolHandler() { SymCleanup(GetCurrentProcess()); }

}  // namespace engine_platform
