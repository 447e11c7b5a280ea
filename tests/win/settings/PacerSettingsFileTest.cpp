/*
 * Exercises CPacerSettingsFile, which keeps a pacer's settings either beside the pacer or in the
 * user's folder. The tests write kEntries through it, then look at the places on disk and at what
 * Read answers. RefusingProfileWriter forces the switch to the user's folder without real access
 * rights, and UserPacersFolder tells whether that folder came into being. Once a user's file
 * exists, reads and writes both go there and the file beside the pacer stays as it was.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "PacerSettingText.h"
#include "PacerSettingsFile.h"
#include "PacerTestFolder.h"

namespace {

// The profile function, except that it refuses every file in one folder, as
// a standard user's Program Files folder does.
class RefusingProfileWriter : public CProfileWriter {
 public:
  // The added backslash limits the refusal to files inside the folder: refusing C:\a stops
  // C:\a\x.ini but not C:\ab\x.ini.
  explicit RefusingProfileWriter(std::string refusedFolder)
      : refusedFolder_(std::move(refusedFolder) + "\\") {}

  bool Write(const std::string& path, const char* key, const std::string& text) const override {
    if (path.rfind(refusedFolder_, 0) == 0) return false;
    return CProfileWriter::Write(path, key, text);
  }

 private:
  std::string refusedFolder_;
};

// The user's pacers folder two levels below a folder of the test's own, so
// that a write has to make both levels; removed with its file at the end.
class UserPacersFolder {
 public:
  UserPacersFolder() : path_(root_.FilePath("Halcyra\\Pacers")) {}
  // Works from the inside out, because RemoveDirectoryA takes only empty folders; root_ goes after
  // this body has run. Where nothing was made, the calls just fail.
  ~UserPacersFolder() {
    DeleteFileA(FilePath("long blue bar.ini").c_str());
    RemoveDirectoryA(path_.c_str());
    RemoveDirectoryA(root_.FilePath("Halcyra").c_str());
  }
  UserPacersFolder(const UserPacersFolder&) = delete;
  UserPacersFolder& operator=(const UserPacersFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string FilePath(const std::string& name) const { return path_ + "\\" + name; }
  bool Exists() const { return GetFileAttributesA(path_.c_str()) != INVALID_FILE_ATTRIBUTES; }
  void Make() const {
    CreateDirectoryA(root_.FilePath("Halcyra").c_str(), nullptr);
    CreateDirectoryA(path_.c_str(), nullptr);
  }

 private:
  // Must stay declared before path_, whose initializer calls root_.FilePath.
  PacerTestFolder root_;
  std::string path_;
};

// Has no ScaleY, so a test can see that a key never written reads as nullopt.
const std::vector<CPacerSettingsFile::Entry> kEntries = {
    {kPacerNameKey, "long blue bar.aad"}, {kPacerOpacityKey, "30"}, {kPacerScaleXKey, "120"}};

class PacerSettingsFileTest : public ::testing::Test {
 protected:
  std::string BesidePath() const { return pacers.FilePath("long blue bar.ini"); }

  PacerTestFolder pacers;
  UserPacersFolder user;
  RefusingProfileWriter refusing{pacers.Path()};
};

TEST_F(PacerSettingsFileTest, AWritablePacersFolderKeepsTheFileBesideThePacer) {
  const CPacerSettingsFile file(BesidePath(), user.Path());
  file.Write(kEntries);

  EXPECT_EQ(pacers.ReadFile("long blue bar.ini"),
            "[PacerSettings]\r\nPacerName=long blue bar.aad\r\nOpacity=30\r\nScaleX=120\r\n");
  EXPECT_FALSE(user.Exists());
  EXPECT_EQ(file.Read(kPacerOpacityKey), "30");
}

TEST_F(PacerSettingsFileTest, ARefusedWriteGoesWhollyIntoTheUsersFolderWhichIsThenRead) {
  // The old 90 tells the two files apart: it must survive here while Read answers 30 from the
  // user's file.
  pacers.WriteFile("long blue bar.ini", "[PacerSettings]\r\nOpacity=90\r\n");
  const CPacerSettingsFile file(BesidePath(), user.Path(), refusing);
  file.Write(kEntries);

  EXPECT_EQ(PacerSetting(user.FilePath("long blue bar.ini"), kPacerNameKey), "long blue bar.aad");
  EXPECT_EQ(PacerSetting(user.FilePath("long blue bar.ini"), kPacerScaleXKey), "120");
  EXPECT_EQ(pacers.ReadFile("long blue bar.ini"), "[PacerSettings]\r\nOpacity=90\r\n");
  EXPECT_EQ(file.Read(kPacerOpacityKey), "30");
  EXPECT_EQ(file.Read(kPacerScaleYKey), std::nullopt);
}

TEST_F(PacerSettingsFileTest, AUsersFileOnceThereIsTheOneReadAndWritten) {
  pacers.WriteFile("long blue bar.ini", "[PacerSettings]\r\nPacerName=long blue bar.aad\r\nOpacity=90\r\n");
  user.Make();
  // NoIni reads as no value. A nullopt for both keys shows that Read does not fall back, key by
  // key, to the name and the 90 beside the pacer.
  const std::string userSettings = "[PacerSettings]\r\nOpacity=NoIni\r\n";
  WriteWholeFile(user.FilePath("long blue bar.ini").c_str(), userSettings.data(), userSettings.size());
  // The default writer would accept the file beside the pacer, so only the user's existing file
  // steers this write.
  const CPacerSettingsFile file(BesidePath(), user.Path());

  EXPECT_EQ(file.Read(kPacerNameKey), std::nullopt);
  EXPECT_EQ(file.Read(kPacerOpacityKey), std::nullopt);
  file.Write(kEntries);
  EXPECT_EQ(file.Read(kPacerOpacityKey), "30");
  EXPECT_EQ(pacers.ReadFile("long blue bar.ini"),
            "[PacerSettings]\r\nPacerName=long blue bar.aad\r\nOpacity=90\r\n");
}

TEST_F(PacerSettingsFileTest, WithoutAUsersFolderARefusedWriteIsLost) {
  const CPacerSettingsFile file(BesidePath(), "", refusing);
  file.Write(kEntries);

  EXPECT_TRUE(pacers.FileNames().empty());
  EXPECT_EQ(file.Read(kPacerNameKey), std::nullopt);
}

TEST_F(PacerSettingsFileTest, AnEmptyPathReadsAndWritesNothingAnywhere) {
  const CPacerSettingsFile file("", user.Path(), refusing);
  file.Write(kEntries);

  EXPECT_FALSE(user.Exists());
  EXPECT_EQ(file.Read(kPacerNameKey), std::nullopt);
}

// The profile functions cut a path of MAX_PATH characters or more short, and
// write another file, relative to the current folder.
TEST(PacerSettingsFileLengthTest, APathTooLongForTheProfileFunctionsReadsAndWritesNothingAnywhere) {
  const std::string name = "long blue bar.ini";
  const PacerTestFolder probe;
  // One character too many: a probe path of 60 gives a padding of 200 and a path of 260, with no
  // room for the closing null.
  const PacerTestFolder pacers(MAX_PATH - probe.FilePath(name).size());
  const std::string besidePath = pacers.FilePath(name);
  ASSERT_EQ(besidePath.size(), static_cast<size_t>(MAX_PATH));
  const PacerTestFolder current;
  char kept[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, kept);
  ASSERT_TRUE(SetCurrentDirectoryA(current.Path().c_str()));
  for (const bool userTakesOver : {false, true}) {
    SCOPED_TRACE(userTakesOver ? "the user's file too long" : "the file beside the pacer too long");
    const RefusingProfileWriter refusing(probe.Path());
    // In the second round the short path in probe is refused, which turns the write to the
    // overlong path in pacers.
    const CPacerSettingsFile file = userTakesOver
                                        ? CPacerSettingsFile(probe.FilePath(name), pacers.Path(), refusing)
                                        : CPacerSettingsFile(besidePath, "");
    file.Write(kEntries);
    EXPECT_EQ(file.Read(kPacerNameKey), std::nullopt);
  }
  // Put back before current is destroyed, as Windows does not remove a folder that is a process's
  // current directory.
  SetCurrentDirectoryA(kept);
  EXPECT_TRUE(current.FileNames().empty());
  EXPECT_TRUE(pacers.FileNames().empty());
  EXPECT_TRUE(probe.FileNames().empty());
}

}  // namespace
