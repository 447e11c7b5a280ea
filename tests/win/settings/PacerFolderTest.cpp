/*
 * Runs two queries of pacer_folder against real files: IsPlayable, which judges one name, and
 * FirstPacerName, which picks a name by itself. A PacerTestFolder supplies each folder, and the
 * tests put files or a subfolder in it before asking. A test that makes a subfolder removes it
 * again, since Windows removes only empty folders.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "PacerFolder.h"
#include "PacerPaths.h"
#include "PacerTestFolder.h"
#include "Scoped.h"

namespace {

TEST(PacerFolderTest, OnlyAPlainlyNamedFileOnDiskInTheFolderIsPlayable) {
  const PacerTestFolder pacers;
  pacers.AddPacer("teal circle.aad");
  ASSERT_TRUE(CreateDirectoryA(pacers.FilePath("folder.aad").c_str(), nullptr));
  const std::string folderName = pacer_paths::FileName(pacers.Path());
  const struct {
    std::string name;
    bool playable;
  } cases[] = {
      {"teal circle.aad", true},
      {"TEAL CIRCLE.AAD", true},
      {"missing.aad", false},
      {"folder.aad", false},
      {"..\\" + folderName + "\\teal circle.aad", false},
      {"teal*", false},
      {"teal circle.aad.", false},
      {"NUL", false},
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pacer_folder::IsPlayable(pacers.Path(), c.name), c.playable) << c.name;
  RemoveDirectoryA(pacers.FilePath("folder.aad").c_str());
}

TEST(PacerFolderTest, APacerWhosePathTheFunctionsCannotTakeIsNotPlayable) {
  // The folder's name grows until the pacer's path has the most characters a
  // path may hold, and then one more; the files are made through the
  // long-path prefix, which the program's own calls do not use.
  const std::string name = "a long pacer name.aad";
  const PacerTestFolder probe;
  // MAX_PATH, 260, counts the closing null, so 259 characters fit. If the probe's path has 60, the
  // padding is 199 and the two rounds use 259 and 260.
  const size_t padding = MAX_PATH - 1 - probe.FilePath(name).size();
  for (const size_t more : {0u, 1u}) {
    SCOPED_TRACE(more);
    const PacerTestFolder pacers(padding + more);
    const std::string path = pacers.FilePath(name);
    // ASCII only, so each character widens as it is.
    const std::wstring longPath = L"\\\\?\\" + std::wstring(path.begin(), path.end());
    const fw::ScopedHandle file(CreateFileW(longPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(file.Get(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(pacer_folder::IsPlayable(pacers.Path(), name), more == 0) << path.size() << " characters";
    DeleteFileW(longPath.c_str());
  }
}

TEST(PacerFolderTest, TheFirstPacerIsTheFirstPlayableFileTheSearchAnswers) {
  const PacerTestFolder pacers;
  EXPECT_EQ(pacer_folder::FirstPacerName(pacers.Path()), std::nullopt) << "an empty folder";
  ASSERT_TRUE(CreateDirectoryA(pacers.FilePath("folder.aad").c_str(), nullptr));
  EXPECT_EQ(pacer_folder::FirstPacerName(pacers.Path()), std::nullopt) << "only a folder";
  pacers.AddPacer("teal circle.aad");
  // The search may meet folder.aad first, as on NTFS with its name order, and must go on past it.
  EXPECT_EQ(pacer_folder::FirstPacerName(pacers.Path()), "teal circle.aad");
  RemoveDirectoryA(pacers.FilePath("folder.aad").c_str());
  EXPECT_EQ(pacer_folder::FirstPacerName(pacers.FilePath("missing")), std::nullopt) << "no folder";
}

}  // namespace
