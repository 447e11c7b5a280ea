/*
 * Checks the path helpers, which work on the text alone: one derives a pacer's settings path from
 * its own path, one joins a folder and a file name, and one takes the file name off a path.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "PacerPaths.h"

namespace {

using namespace pacer_paths;

struct SettingsPathCase {
  const char* pacerPath;
  const char* settingsPath;
};

// GoogleTest finds this by argument-dependent lookup and names the failing path with it.
void PrintTo(const SettingsPathCase& c, std::ostream* out) { *out << '"' << c.pacerPath << '"'; }

class SettingsPathTest : public ::testing::TestWithParam<SettingsPathCase> {};

TEST_P(SettingsPathTest, ReplacesUpToThreeCharactersAfterTheLastDot) {
  EXPECT_EQ(SettingsPath(GetParam().pacerPath), GetParam().settingsPath);
}

// Only three characters are replaced, so "aadx" becomes "inix". The result is empty when nothing
// follows the last dot or when the last dot belongs to a folder name, as in the case without an
// extension under a folder with a version in its name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsPathTest,
    ::testing::Values(
        SettingsPathCase{"C:\\Apps\\Pacers\\long blue bar.aad", "C:\\Apps\\Pacers\\long blue bar.ini"},
        SettingsPathCase{"C:\\Pacers\\wave.AAD", "C:\\Pacers\\wave.ini"},
        SettingsPathCase{"C:\\Pacers\\a.b", "C:\\Pacers\\a.ini"},
        SettingsPathCase{"C:\\Pacers\\a.bc", "C:\\Pacers\\a.ini"},
        SettingsPathCase{"C:\\Pacers\\a.aadx", "C:\\Pacers\\a.inix"},
        SettingsPathCase{"C:\\Pacers\\two.dots.aad", "C:\\Pacers\\two.dots.ini"},
        SettingsPathCase{"C:\\Pacers\\ends in dot.", ""}, SettingsPathCase{"C:\\Pacers\\no extension", ""},
        SettingsPathCase{"C:\\Halcyra 3.0.5\\Pacers\\no extension", ""},
        SettingsPathCase{"C:\\Halcyra 3.0.5\\Pacers\\bar.aad", "C:\\Halcyra 3.0.5\\Pacers\\bar.ini"},
        SettingsPathCase{"bar.aad", "bar.ini"}, SettingsPathCase{"", ""}));

TEST(PacerPathsTest, PacerPathJoinsFolderAndFileNameWithABackslash) {
  EXPECT_EQ(PacerPath("C:\\Apps\\Pacers", "long blue bar.aad"), "C:\\Apps\\Pacers\\long blue bar.aad");
}

TEST(PacerPathsTest, FileNameIsWhatFollowsTheLastBackslash) {
  EXPECT_EQ(FileName("C:\\Apps\\Pacers\\teal circle.aad"), "teal circle.aad");
  EXPECT_EQ(FileName("teal circle.aad"), "teal circle.aad");
  EXPECT_EQ(FileName("C:\\Pacers\\"), "");
}

}  // namespace
