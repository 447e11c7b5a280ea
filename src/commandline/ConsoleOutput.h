#pragma once

#include <windows.h>

#include <string>

#include "Scoped.h"

// Where the program's messages go when it was started with arguments: the
// standard handles it was given, when the caller redirected them, or else the
// console of the program that started it. With neither the text is dropped;
// no window ever opens for it, so a scheduled task cannot wait on one.
class CConsoleOutput {
 public:
  CConsoleOutput();

  void Write(const std::string& text) const;
  void WriteError(const std::string& text) const;

 private:
  fw::ScopedHandle console_;
  HANDLE output_;
  HANDLE error_;
};
