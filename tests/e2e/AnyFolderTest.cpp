#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "HalcyraProcess.h"
#include "PacerSettingText.h"
#include "PrivateInstall.h"
#include "ProgramVocabulary.h"
#include "UserActions.h"

namespace {

// Folders and a pacer named in other scripts; the driver's own code page is
// UTF-8, as the program's is.
constexpr char kParentFolder[] = "C:\\Ünïcödé 日本";
constexpr char kProgramFolder[] = "C:\\Ünïcödé 日本\\Halcyra";
constexpr char kPacer[] = "日本の波";
constexpr char kGreetingTitle[] = "Welcome to Halcyra anxiety rescue";

// The program copied into kProgramFolder, with a pacer and its thumbnail
// named kPacer beside the shipped ones, started on a new store.
class AnyFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WindowsTitled(kMainFrameTitle).empty()) << "another copy is already running";
    ASSERT_TRUE(install_.CopyInto(HalcyraProcess::ProgramFile(), kProgramFolder));
    const std::string pacers = PacersFolder();
    ASSERT_TRUE(
        CopyFileA((pacers + "\\long blue bar.aad").c_str(), (pacers + "\\" + kPacer + ".aad").c_str(), TRUE));
    ASSERT_TRUE(CopyFileA((pacers + "\\thumb_long blue bar.bmp").c_str(),
                          (pacers + "\\thumb_" + kPacer + ".bmp").c_str(), TRUE));
    programPath_.emplace(install_.ProgramPath());
    DeleteUserPacerSettings();
    DeleteStore();
  }
  void TearDown() override {
    if (program_ && program_->IsRunning() && (frame_ == nullptr || !ExitProgram(*program_, frame_)))
      program_->Kill();
    programPath_.reset();
    // What this program stored names a folder and a pacer that go now.
    DeleteStore();
  }

  static std::string PacersFolder() { return std::string(kProgramFolder) + "\\Pacers"; }

  // Starts the program and answers its pacer window once that shows.
  HWND Start() {
    // Each start is a process of its own.
    program_.emplace();
    if (!program_->Start()) return nullptr;
    frame_ = WaitForOneMainFrame();
    return WaitForPacerWindow();
  }

  // Made first and removed last, once the copy in it has gone.
  struct ParentFolder {
    ParentFolder() { CreateDirectoryA(kParentFolder, nullptr); }
    ~ParentFolder() { RemoveDirectoryA(kParentFolder); }
    ParentFolder(const ParentFolder&) = delete;
    ParentFolder& operator=(const ParentFolder&) = delete;
  } parent_;
  PrivateInstall install_;
  std::optional<ScopedProgramPath> programPath_;
  std::optional<HalcyraProcess> program_;
  HWND frame_ = nullptr;
};

TEST_F(AnyFolderTest, TheProgramPlaysStoresItsFolderAndTakesAPacerNamedInAnotherScript) {
  const HWND pacer = Start();
  ASSERT_NE(pacer, nullptr);
  const HWND greeting = WaitForWindowTitled(kGreetingTitle);
  ASSERT_NE(greeting, nullptr) << "a first run greets";
  PostMessageA(greeting, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(greeting); }, kWindowTimeoutMs));
  RECT shown{};
  GetWindowRect(pacer, &shown);
  std::printf("from %s the pacer plays at %ld,%ld - %ld,%ld; AppPath=%s\n", kProgramFolder, shown.left,
              shown.top, shown.right, shown.bottom, ReadStoreValue("AppPath").value_or("<missing>").c_str());
  EXPECT_EQ(ReadStoreValue("AppPath"), kProgramFolder);
  EXPECT_EQ(ReadStoreValue("LastPacerRun"), "long blue bar.aad");
  EXPECT_EQ(PacerSetting(PacersFolder() + "\\long blue bar.ini", "PacerName"), "long blue bar.aad");

  // Change Shape's name of the pacer, on the command line.
  const std::optional<FinishedCopy> copy = RunCopy(std::string("--shape ") + kPacer);
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->exitCode, 0u) << copy->output;
  EXPECT_EQ(ReadStoreValue("LastPacerRun"), std::string(kPacer) + ".aad");
  const std::string iniPath = PacersFolder() + "\\" + kPacer + ".ini";
  EXPECT_EQ(PacerSetting(iniPath, "PacerName"), std::string(kPacer) + ".aad");

  // The next start finds the pacer by the stored name, or it would store
  // the first one found, and reads its settings file, or it would write the
  // store's opacity into it.
  ASSERT_TRUE(ExitProgram(*program_, frame_));
  ASSERT_TRUE(WritePrivateProfileStringA("PacerSettings", "Opacity", "40", iniPath.c_str()));
  ASSERT_NE(Start(), nullptr);
  EXPECT_EQ(ReadStoreValue("LastPacerRun"), std::string(kPacer) + ".aad");
  EXPECT_EQ(PacerSetting(iniPath, "Opacity"), "40");
}

}  // namespace
