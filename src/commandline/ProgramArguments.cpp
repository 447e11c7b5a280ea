/*
 * Gives the program's arguments as code-page strings: the command line is split as wide text
 * first, then each piece after the program's name is converted by itself.
 */
#include "ProgramArguments.h"

#include <windows.h>

#include "Scoped.h"

namespace {

std::string InCodePage(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string converted(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, converted.data(), size, nullptr, nullptr);
  // With a length of -1 the size includes the terminating zero, dropped here.
  converted.pop_back();
  return converted;
}

}  // namespace

std::vector<std::string> ProgramArguments() {
  // Split as the shell's own rules split a command line, quotes included.
  const fw::ScopedArgumentVector split;
  std::vector<std::string> arguments;
  for (int i = 1; i < split.Count(); ++i) arguments.push_back(InCodePage(split.At(i)));
  return arguments;
}
