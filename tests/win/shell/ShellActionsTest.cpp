#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ProgramFolder.h"
#include "ShellActions.h"
#include "WaitUntil.h"

namespace {

constexpr DWORD kStartTimeoutMs = 10000;
// How long a copy that must not run is given to show up anyway.
constexpr DWORD kNoStartWaitMs = 3000;

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool AppearsWithin(const std::string& path, DWORD milliseconds) {
  return WaitUntil([&path] { return FileExists(path); }, milliseconds);
}

// Three folders, with blanks in their names, that can each hold a copy of
// the tutorial stand-in: Halcyra's own folder, a folder on the PATH, and the
// current directory. The PATH and the current directory are put back after.
class TutorialStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    root_ = std::string(temp) + "halcyra tutorial test\\";
    // A semicolon, as in a search path, must not split the own folder.
    ownFolder_ = root_ + "own;folder\\";
    pathFolder_ = root_ + "on the path\\";
    currentFolder_ = root_ + "current folder\\";
    for (const std::string* folder : {&ownFolder_, &pathFolder_, &currentFolder_}) RemoveFolder(*folder);
    CreateDirectoryA(root_.c_str(), nullptr);
    for (const std::string* folder : {&ownFolder_, &pathFolder_, &currentFolder_})
      ASSERT_TRUE(CreateDirectoryA(folder->c_str(), nullptr)) << *folder;

    char path[32767] = {};
    GetEnvironmentVariableA("PATH", path, sizeof path);
    savedPath_ = path;
    SetEnvironmentVariableA("PATH", (pathFolder_ + ";" + savedPath_).c_str());
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    savedCurrent_ = current;
    SetCurrentDirectoryA(currentFolder_.c_str());
  }

  void TearDown() override {
    SetCurrentDirectoryA(savedCurrent_.c_str());
    SetEnvironmentVariableA("PATH", savedPath_.c_str());
    // The stand-in may still be ending; give it a moment before its file goes.
    Sleep(200);
    for (const std::string* folder : {&ownFolder_, &pathFolder_, &currentFolder_}) RemoveFolder(*folder);
    RemoveDirectoryA(root_.c_str());
  }

  static void PlaceTutorialIn(const std::string& folder) {
    ASSERT_TRUE(CopyFileA((FolderOfThisProgram() + "tutorial_stand_in.exe").c_str(),
                          (folder + "airguide.exe").c_str(), FALSE));
  }

  static std::string Marker(const std::string& folder) { return folder + "started.txt"; }

  static void RemoveFolder(const std::string& folder) {
    DeleteFileA((folder + "airguide.exe").c_str());
    DeleteFileA(Marker(folder).c_str());
    RemoveDirectoryA(folder.c_str());
  }

  std::string root_;
  std::string ownFolder_;
  std::string pathFolder_;
  std::string currentFolder_;
  std::string savedPath_;
  std::string savedCurrent_;
};

TEST_F(TutorialStartTest, TheCopyBesideHalcyraComesFirst) {
  for (const std::string& folder : {ownFolder_, pathFolder_, currentFolder_}) PlaceTutorialIn(folder);
  StartTutorial(ownFolder_ + "Halcyra.exe");
  EXPECT_TRUE(AppearsWithin(Marker(ownFolder_), kStartTimeoutMs));
  EXPECT_FALSE(FileExists(Marker(pathFolder_)));
  EXPECT_FALSE(FileExists(Marker(currentFolder_)));
}

TEST_F(TutorialStartTest, ThenTheCopyOnThePathNeverTheCurrentDirectorys) {
  for (const std::string& folder : {pathFolder_, currentFolder_}) PlaceTutorialIn(folder);
  StartTutorial(ownFolder_ + "Halcyra.exe");
  EXPECT_TRUE(AppearsWithin(Marker(pathFolder_), kStartTimeoutMs));
  EXPECT_FALSE(FileExists(Marker(currentFolder_)));
}

TEST_F(TutorialStartTest, ACopyOnlyInTheCurrentDirectoryIsNotRun) {
  PlaceTutorialIn(currentFolder_);
  StartTutorial(ownFolder_ + "Halcyra.exe");
  EXPECT_FALSE(AppearsWithin(Marker(currentFolder_), kNoStartWaitMs));
}

}  // namespace
