/*
 * Picks the command from the first argument and the argument count, and returns that command's
 * exit status. Whatever matches no form ends in the usage text with status 2, distinct from the
 * commands' own 0 and 1.
 */
#include <cstdio>
#include <cstring>
#include <vector>

#include "Commands.h"

namespace {
constexpr int kUsageError = 2;

int Usage() {
  std::fputs(
      "usage: aadtool info FILE | expand [--any-size] FILE OUT | pack OUT.aad FRAME.png... | sheet FILE "
      "OUT.png\n",
      stderr);
  return kUsageError;
}

bool Is(const char* argument, const char* command) { return std::strcmp(argument, command) == 0; }
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const char* command = argv[1];
  if (Is(command, "info") && argc == 3) return RunInfo(argv[2]);
  if (Is(command, "expand") && argc == 4) return RunExpand(argv[2], argv[3], false);
  // The option counts only directly after the command name.
  if (Is(command, "expand") && argc == 5 && Is(argv[2], "--any-size"))
    return RunExpand(argv[3], argv[4], true);
  if (Is(command, "sheet") && argc == 4) return RunSheet(argv[2], argv[3]);
  // At least one frame path is present here, so RunPack never gets an empty list.
  if (Is(command, "pack") && argc >= 4)
    return RunPack(argv[2], std::vector<const char*>(argv + 3, argv + argc));
  return Usage();
}
