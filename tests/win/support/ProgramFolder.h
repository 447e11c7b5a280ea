#pragma once

#include <windows.h>

#include <string>

// The folder of the running test executable, with its trailing backslash:
// the helper programs it starts are built beside it.
inline std::string FolderOfThisProgram() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string program = path;
  return program.substr(0, program.find_last_of('\\') + 1);
}
