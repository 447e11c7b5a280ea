/*
 * Runs DeriveAppPaths on each row's module file name and compares both derived paths with the
 * row's expected text.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "AppPaths.h"

namespace {

struct PathCase {
  const char* moduleFile;
  const char* exePath;
  const char* pacersFolder;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in PathCase's namespace.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.moduleFile; }

class AppPathsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(AppPathsTest, DerivesTheProgramFileAndThePacersFolderBesideIt) {
  const AppPaths paths = DeriveAppPaths(GetParam().moduleFile);
  EXPECT_EQ(paths.exePath, GetParam().exePath);
  EXPECT_EQ(paths.pacersFolder, GetParam().pacersFolder);
}

// Only the extension's case changes (HALCYRA.EXE gives HALCYRA.exe), the dot in My.Tools starts no
// extension, and a bare file name gives a relative Pacers.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppPathsTest,
    ::testing::Values(PathCase{"C:\\Apps\\Halcyra.exe", "C:\\Apps\\Halcyra.exe", "C:\\Apps\\Pacers"},
                      PathCase{"C:\\Apps\\HALCYRA.EXE", "C:\\Apps\\HALCYRA.exe", "C:\\Apps\\Pacers"},
                      PathCase{"C:\\My.Tools\\Halcyra", "C:\\My.Tools\\Halcyra", "C:\\My.Tools\\Pacers"},
                      PathCase{"Halcyra.exe", "Halcyra.exe", "Pacers"}));

}  // namespace
