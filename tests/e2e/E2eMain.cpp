#include <gtest/gtest.h>

#include <cstring>

#include "HalcyraProcess.h"

// Usage: halcyra_e2e.exe --program=PATH\Halcyra.exe [GoogleTest flags]
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  constexpr char kProgramFlag[] = "--program=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kProgramFlag, sizeof kProgramFlag - 1) == 0)
      HalcyraProcess::SetProgramPath(argv[i] + sizeof kProgramFlag - 1);
  }
  return RUN_ALL_TESTS();
}
