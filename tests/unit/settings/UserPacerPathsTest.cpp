/*
 * Checks two path helpers: one derives the user's pacer folder from the application data folder,
 * the other puts a settings file's name into such a folder. Both answer an empty string when an
 * input they need is missing.
 */
#include <gtest/gtest.h>

#include "UserPacerPaths.h"

namespace {

using namespace user_pacer_paths;

TEST(UserPacerPathsTest, PacersFolderIsHalcyraPacersUnderTheApplicationDataFolder) {
  EXPECT_EQ(PacersFolder("C:\\Users\\ann\\AppData\\Roaming"),
            "C:\\Users\\ann\\AppData\\Roaming\\Halcyra\\Pacers");
  // A drive's root already ends in a backslash, so the join adds no second one.
  EXPECT_EQ(PacersFolder("D:\\"), "D:\\Halcyra\\Pacers");
  EXPECT_EQ(PacersFolder(""), "");
}

TEST(UserPacerPathsTest, SettingsPathKeepsTheFileNameInTheUsersFolder) {
  const std::string userFolder = "C:\\Users\\ann\\AppData\\Roaming\\Halcyra\\Pacers";
  EXPECT_EQ(SettingsPath(userFolder, "C:\\Program Files\\Halcyra\\Pacers\\long blue bar.ini"),
            userFolder + "\\long blue bar.ini");
  EXPECT_EQ(SettingsPath(userFolder, "teal circle.ini"), userFolder + "\\teal circle.ini");
}

TEST(UserPacerPathsTest, SettingsPathIsEmptyWithoutAFolderOrASettingsFile) {
  EXPECT_EQ(SettingsPath("", "C:\\Program Files\\Halcyra\\Pacers\\long blue bar.ini"), "");
  EXPECT_EQ(SettingsPath("C:\\Users\\ann\\Halcyra\\Pacers", ""), "");
  // A path ending in a backslash leaves no file name, so the result is empty and not the bare
  // folder.
  EXPECT_EQ(SettingsPath("C:\\Users\\ann\\Halcyra\\Pacers", "C:\\Pacers\\"), "");
}

}  // namespace
