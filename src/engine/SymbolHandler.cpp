/*
 * Looks up the symbol functions at construction, calls them in Start, and cleans up in the
 * destructor only if Start succeeded.
 */
#include "SymbolHandler.h"

#include <string>

#include "EnginePlatform.h"

CSymbolHandler::CSymbolHandler(const wchar_t* libraryFile)
    : library_(libraryFile),
      setOptions_(library_.Find<decltype(&SymSetOptions)>("SymSetOptions")),
      initialize_(library_.Find<decltype(&SymInitialize)>("SymInitialize")),
      loadModule_(library_.Find<decltype(&SymLoadModule64)>("SymLoadModule64")),
      cleanup_(library_.Find<decltype(&SymCleanup)>("SymCleanup")) {}

CSymbolHandler::~CSymbolHandler() {
  if (started_) cleanup_(GetCurrentProcess());
}

bool CSymbolHandler::Start() {
  if (setOptions_ == nullptr || initialize_ == nullptr || loadModule_ == nullptr || cleanup_ == nullptr)
    return false;
  const HANDLE process = GetCurrentProcess();
  setOptions_(SYMOPT_UNDNAME | SYMOPT_LOAD_LINES);
  // FALSE keeps the handler from loading the symbols of every module in the process; only the
  // program's own file is loaded below.
  if (!initialize_(process, nullptr, FALSE)) return false;
  const std::string exeFile = engine_platform::ProgramFileName();
  if (exeFile.empty() || loadModule_(process, nullptr, exeFile.c_str(), nullptr, 0, 0) == 0) {
    // started_ is still false, so the destructor would not undo the initialization.
    cleanup_(process);
    return false;
  }
  started_ = true;
  return true;
}
