/*
 * Starts the program with its settings key and the pacers' ini files deleted, then compares the
 * registry values, an ini file and the pacer window's position with what is expected of such a
 * start. SetUp makes that state anew, and the tests start and end the program through the
 * fixture's two helpers. The second test runs three processes in turn on one store and edits it
 * between them.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FirstRunSettings.h"
#include "HalcyraProcess.h"
#include "PacerSettingText.h"
#include "PrivateInstall.h"
#include "ProgramVocabulary.h"
#include "UserActions.h"

namespace {

// Each test starts the shipped program on a store without the settings key
// and a Pacers folder without settings files.
class StartupPacerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // WaitForOneMainFrame accepts exactly one window with this title, so a second copy would upset
    // every start.
    ASSERT_TRUE(WindowsTitled(kMainFrameTitle).empty()) << "another copy is already running";
    for (const std::string& name : FilesMatching(pacersFolder_, "*.ini"))
      ASSERT_TRUE(DeleteFileA((pacersFolder_ + "\\" + name).c_str())) << name;
    DeleteStore();
  }

  // Starts the program and waits for its pacer to show.
  [[nodiscard]] bool StartUntilThePacerPlays(HalcyraProcess& program) {
    // The steps run in order and stop at the first failure: the pacer's own wait begins only once
    // the frame is found.
    return program.Start() && WaitForOneMainFrame() != nullptr && WaitForPacerWindow() != nullptr;
  }
  void Exit(HalcyraProcess& program) {
    const std::vector<HWND> frames = WindowsTitled(kMainFrameTitle);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_TRUE(ExitProgram(program, frames.front()));
  }

  // Each path is built from the one above it, so the order of these members matters.
  const std::string programFolder_ = HalcyraProcess::ProgramFolder();
  const std::string pacersFolder_ = programFolder_ + "\\Pacers";
  const std::string iniPath_ = pacersFolder_ + "\\long blue bar.ini";
};

TEST_F(StartupPacerTest, AFirstStartWritesTheFirstRunSettingsAndPlaysAtTheBottomCentre) {
  HalcyraProcess program;
  ASSERT_TRUE(StartUntilThePacerPlays(program));

  for (const auto& [name, text] : kFirstRunTexts) EXPECT_EQ(ReadStoreValue(name), text) << name;
  EXPECT_EQ(ReadStoreValue("AppPath"), programFolder_);
  EXPECT_EQ(PacerSetting(iniPath_, "PacerName"), "long blue bar.aad");
  EXPECT_EQ(PacerSetting(iniPath_, "Opacity"), "50");
  EXPECT_EQ(PacerSetting(iniPath_, "ScaleX"), "100");
  EXPECT_EQ(PacerSetting(iniPath_, "ScaleY"), "100");
  EXPECT_EQ(PacerSetting(iniPath_, "MaintainAspect"), "1");

  RECT workArea = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  RECT pacer = {};
  GetWindowRect(VisibleWindowOfClass(kPacerWindowClass), &pacer);
  EXPECT_EQ(pacer.bottom, workArea.bottom);
  // Its centre at 50 % of the width, as the single-precision hundredth makes it.
  const LONG centre =
      workArea.left + static_cast<LONG>((workArea.right - workArea.left) * 50 * double{0.01f});
  // With a work area 1920 wide from 0 the product falls just short of 960 and is cut to 959; a
  // pacer 300 wide then has its left edge at 809.
  EXPECT_EQ(pacer.left, centre - (pacer.right - pacer.left) / 2);
  Exit(program);
}

TEST_F(StartupPacerTest, AStartWithoutOpacityRewritesEveryValueAndOneWithoutScaleYWritesNothingBack) {
  {
    HalcyraProcess first;
    ASSERT_TRUE(StartUntilThePacerPlays(first));
    Exit(first);
  }
  // The second start is expected to restore every text in kFirstRunTexts, not just the one deleted
  // here.
  DeleteStoreValue("Opacity");
  WriteStoreValue("YSM_Inhale", "30");
  WriteStoreValue("Bpm", "10.0");
  {
    HalcyraProcess second;
    ASSERT_TRUE(StartUntilThePacerPlays(second));
    for (const auto& [name, text] : kFirstRunTexts) EXPECT_EQ(ReadStoreValue(name), text) << name;
    Exit(second);
  }
  // Opacity stays in place this time, and the missing ScaleY must stay missing from the registry
  // while the ini file still says 100.
  DeleteStoreValue("ScaleY");
  {
    HalcyraProcess third;
    ASSERT_TRUE(StartUntilThePacerPlays(third));
    EXPECT_EQ(ReadStoreValue("ScaleY"), std::nullopt);
    EXPECT_EQ(PacerSetting(iniPath_, "ScaleY"), "100");
    Exit(third);
  }
}

}  // namespace
