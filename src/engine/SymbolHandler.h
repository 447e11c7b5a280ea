#pragma once

#include <windows.h>
// dbghelp.h needs the types of windows.h first.
#include <dbghelp.h>

#include "SystemLibrary.h"

// The platform's symbol-handler library, which is not one of the system's
// known libraries.
constexpr wchar_t kSymbolLibraryFile[] = L"dbghelp.dll";

// The symbol handler of this process, from the library of that name in the
// system folder, its four functions taken by address. Stopped, and the
// library released, with its owner.
class CSymbolHandler {
 public:
  explicit CSymbolHandler(const wchar_t* libraryFile = kSymbolLibraryFile);
  ~CSymbolHandler();
  CSymbolHandler(const CSymbolHandler&) = delete;
  CSymbolHandler& operator=(const CSymbolHandler&) = delete;

  // Starts the handler, once, and loads the symbols of the program's own
  // file; false when the library or one of its functions is missing or either
  // step fails, and nothing is left running then.
  [[nodiscard]] bool Start();

 private:
  fw::CSystemLibrary library_;
  const decltype(&SymSetOptions) setOptions_;
  const decltype(&SymInitialize) initialize_;
  const decltype(&SymLoadModule64) loadModule_;
  const decltype(&SymCleanup) cleanup_;
  bool started_ = false;
};
