#include <windows.h>
// dbghelp.h needs the types of windows.h first.
#include <dbghelp.h>

#include <string>

#include "EnginePlatform.h"

// In a file of its own, so that a test can link a symbol handler of its own in
// its place.
namespace engine_platform {

bool StartSymbolHandler() {
  const HANDLE process = GetCurrentProcess();
  SymSetOptions(SYMOPT_UNDNAME | SYMOPT_LOAD_LINES);
  if (!SymInitialize(process, nullptr, FALSE)) return false;
  const std::string exeFile = ProgramFileName();
  if (exeFile.empty() || SymLoadModule64(process, nullptr, exeFile.c_str(), nullptr, 0, 0) == 0) {
    SymCleanup(process);
    return false;
  }
  return true;
}

void StopSymbolHandler() { SymCleanup(GetCurrentProcess()); }

}  // namespace engine_platform
