/*
 * Takes the program's path from the command line, makes a private install of it, sets the copy as
 * the program under test and runs the tests; without a path or an install it prints the usage and
 * returns 2.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "HalcyraProcess.h"
#include "PrivateInstall.h"

// Usage: halcyra_e2e.exe --program=PATH\Halcyra.exe [GoogleTest flags]
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  constexpr char kProgramFlag[] = "--program=";
  const char* program = nullptr;
  for (int i = 1; i < argc; ++i) {
    // sizeof counts the closing zero, so 10 characters are compared; when the flag is given twice,
    // the last one counts.
    if (std::strncmp(argv[i], kProgramFlag, sizeof kProgramFlag - 1) == 0)
      program = argv[i] + sizeof kProgramFlag - 1;
  }
  PrivateInstall install;
  if (program == nullptr || !install.CopyFrom(program)) {
    std::fprintf(
        stderr,
        "usage: halcyra_e2e --program=PATH\\Halcyra.exe (with its Pacers folder and its pacers beside it)\n");
    return 2;
  }
  HalcyraProcess::SetProgramPath(install.ProgramPath());
  return RUN_ALL_TESTS();
}
