#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChangeAppearanceIds.h"
#include "ChangeRateIds.h"
#include "CommandIds.h"
#include "HalcyraProcess.h"
#include "PacerSettingText.h"
#include "PrivateInstall.h"
#include "ProgramVocabulary.h"
#include "SpecialModesIds.h"
#include "UserActions.h"
#include "YourSpecialModeIds.h"

namespace {

// The tray menu's items as the keyboard reaches them: separators are skipped.

constexpr char kSpecialModesTitle[] = "Special Modes";
constexpr char kYourSpecialModeTitle[] = "Your Special Mode";
constexpr char kChangeAppearanceTitle[] = "Change Appearance";
constexpr char kChangeRateTitle[] = "Change Rate";

// The values these journeys read and write, set to the first run's before
// each start and put back as they were after it.
const std::vector<std::pair<const char*, const char*>> kTouchedValues = {
    {"Inhale", "50"},       {"Exhale", "50"},       {"PauseIn", "0.0"},
    {"PauseEx", "0.0"},     {"YSM_Inhale", "50"},   {"YSM_Exhale", "50"},
    {"YSM_PauseIn", "0.0"}, {"YSM_PauseEx", "0.0"}, {"MC_Inhale", "40"},
    {"MC_Exhale", "60"},    {"MC_PauseIn", "0.0"},  {"MC_PauseEx", "0.0"},
    {"EC_Inhale", "30"},    {"EC_Exhale", "70"},    {"EC_PauseIn", "5.0"},
    {"EC_PauseEx", "0.0"},  {"Opacity", "50"},      {"LastPacerRun", "long blue bar.aad"},
};

std::string ControlText(HWND dialog, int id) {
  char text[64] = {};
  SendBounded(GetDlgItem(dialog, id), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

// The one visible window with the title, once there is one; none after the
// window timeout.
HWND WaitForDialog(const char* title) {
  HWND dialog = nullptr;
  WaitUntil(
      [&] {
        const std::vector<HWND> found = WindowsTitled(title);
        dialog = found.size() == 1 && IsWindowVisible(found.front()) ? found.front() : nullptr;
        return dialog != nullptr;
      },
      kWindowTimeoutMs);
  return dialog;
}

bool WaitForClose(HWND dialog) {
  return WaitUntil([&] { return !IsWindow(dialog); }, kWindowTimeoutMs);
}

// Selects the box's text and types over it, key by key, as the keyboard
// does; true once the box shows what was typed.
bool TypeOver(HWND dialog, int box, const std::string& text) {
  const HWND window = GetDlgItem(dialog, box);
  SendBounded(window, EM_SETSEL, 0, -1);
  for (const char c : text) PostMessageA(window, WM_CHAR, static_cast<WPARAM>(c), 1);
  return WaitUntil([&] { return ControlText(dialog, box) == text; }, kWindowTimeoutMs);
}

// A click on a button whose handler returns at once.
void Click(HWND dialog, int button) { SendBounded(GetDlgItem(dialog, button), BM_CLICK, 0, 0); }

// A click on a button whose handler runs a further dialog and so returns
// only when that one closes: posted, not waited for.
void ClickWithoutWaiting(HWND dialog, int button) {
  PostMessageA(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
}

class BreathingDialogsTest : public RunningProgramTest {
 protected:
  // The journeys work on a playing pacer, which starts after the frame and
  // writes its settings file as it does.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RunningProgramTest::SetUp());
    ASSERT_NE(WaitForPacerWindow(), nullptr);
  }
  void BeforeStart() override {
    for (const auto& [name, firstRun] : kTouchedValues) {
      kept_.emplace_back(name, ReadStoreValue(name));
      WriteStoreValue(name, firstRun);
    }
    // The private install's pacers start without settings files but the
    // current one's, which the start writes.
    for (const std::string& name : FilesMatching(pacersFolder_, "*.ini"))
      ASSERT_TRUE(DeleteFileA((pacersFolder_ + "\\" + name).c_str())) << name;
  }
  void TearDown() override {
    RunningProgramTest::TearDown();
    for (const auto& [name, value] : kept_) {
      if (value)
        WriteStoreValue(name, *value);
      else
        DeleteStoreValue(name);
    }
  }

  HWND OpenFromTheTrayMenu(UINT command, const char* title) const {
    const HWND menu = OpenTrayMenu(frame_);
    if (menu == nullptr || !ChooseMenuCommand(menu, command)) return nullptr;
    return WaitForDialog(title);
  }

  std::vector<std::optional<std::string>> StoredPattern(const std::string& prefix) const {
    std::vector<std::optional<std::string>> values;
    for (const char* name : {"Inhale", "Exhale", "PauseIn", "PauseEx"})
      values.push_back(ReadStoreValue((prefix + name).c_str()));
    return values;
  }
  // A dialog's OK stores once the dialog is gone, so the store is read again
  // until it holds what is expected or the window timeout passes.
  std::vector<std::optional<std::string>> StoredPatternOnceWritten(
      const std::string& prefix, const std::vector<std::optional<std::string>>& expected) const {
    WaitUntil([&] { return StoredPattern(prefix) == expected; }, kWindowTimeoutMs);
    return StoredPattern(prefix);
  }

  const std::string pacersFolder_ = HalcyraProcess::ProgramFolder() + "\\Pacers";
  const std::string iniPath_ = pacersFolder_ + "\\long blue bar.ini";
  std::vector<std::pair<const char*, std::optional<std::string>>> kept_;
};

using Values = std::vector<std::optional<std::string>>;
const Values kPlainPattern{"50", "50", "0.0", "0.0"};

TEST_F(BreathingDialogsTest, SpecialModesExtraCalmingThenCancelLeavesTheStoreAsItWas) {
  const HWND dialog = OpenFromTheTrayMenu(command::kSpecialModes, kSpecialModesTitle);
  ASSERT_NE(dialog, nullptr);
  Click(dialog, IDC_MODES_EXTRA_CALMING);
  EXPECT_TRUE(IsWindowVisible(dialog)) << "a mode button leaves the dialog open";
  EXPECT_EQ(StoredPattern(""), kPlainPattern) << "trying a mode stores nothing";
  Click(dialog, IDCANCEL);
  ASSERT_TRUE(WaitForClose(dialog));
  EXPECT_EQ(StoredPattern(""), kPlainPattern);
  // Cancel plays the kept pattern again once the dialog is gone, and a
  // restart hides the pacer for as long as it takes.
  EXPECT_NE(WaitForPacerWindow(kWindowTimeoutMs), nullptr) << "the pacer plays on";
}

TEST_F(BreathingDialogsTest, SpecialModesMoreCalmingExtraCalmingOkStoresExtraCalming) {
  const HWND dialog = OpenFromTheTrayMenu(command::kSpecialModes, kSpecialModesTitle);
  ASSERT_NE(dialog, nullptr);
  Click(dialog, IDC_MODES_MORE_CALMING);
  Click(dialog, IDC_MODES_EXTRA_CALMING);
  Click(dialog, IDOK);
  ASSERT_TRUE(WaitForClose(dialog));
  const Values extraCalming{"30", "70", "5.0", "0.0"};
  EXPECT_EQ(StoredPatternOnceWritten("", extraCalming), extraCalming);
}

TEST_F(BreathingDialogsTest, ClickHereSavesTheUsersModeAndCancelInSpecialModesKeepsThePlainPattern) {
  const HWND modes = OpenFromTheTrayMenu(command::kSpecialModes, kSpecialModesTitle);
  ASSERT_NE(modes, nullptr);
  ClickWithoutWaiting(modes, IDC_MODES_CLICK_HERE);
  const HWND ysm = WaitForDialog(kYourSpecialModeTitle);
  ASSERT_NE(ysm, nullptr);
  EXPECT_FALSE(IsWindowEnabled(modes)) << "Special Modes waits under Your Special Mode";

  ASSERT_TRUE(TypeOver(ysm, IDC_YSM_INHALE_BOX, "35"));
  EXPECT_TRUE(WaitUntil([&] { return ControlText(ysm, IDC_YSM_EXHALE_BOX) == "65"; }, kWindowTimeoutMs));
  ASSERT_TRUE(TypeOver(ysm, IDC_YSM_PAUSE_IN_BOX, "2.5"));
  Click(ysm, IDOK);
  ASSERT_TRUE(WaitForClose(ysm));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(modes) != FALSE; }, kWindowTimeoutMs));
  const Values usersMode{"35", "65", "2.5", "0.0"};
  EXPECT_EQ(StoredPatternOnceWritten("YSM_", usersMode), usersMode);

  Click(modes, IDCANCEL);
  ASSERT_TRUE(WaitForClose(modes));
  EXPECT_EQ(StoredPattern("YSM_"), usersMode) << "the user's mode stays saved";
  EXPECT_EQ(StoredPattern(""), kPlainPattern) << "the plain pattern is as it was";
}

TEST_F(BreathingDialogsTest, ChangeAppearancePreviewThenCancelWritesNothingAndOkWritesOnlyThePacersFile) {
  // Another pacer with an opacity of its own.
  const std::string otherIni = pacersFolder_ + "\\rising wave.ini";
  ASSERT_TRUE(WritePrivateProfileStringA("PacerSettings", "PacerName", "rising wave.aad", otherIni.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("PacerSettings", "Opacity", "30", otherIni.c_str()));
  ASSERT_TRUE(WaitUntil([&] { return PacerSetting(iniPath_, "Opacity") == "50"; }, kStartTimeoutMs))
      << "the start writes the current pacer's file";

  HWND dialog = OpenFromTheTrayMenu(command::kChangeAppearance, kChangeAppearanceTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(dialog, IDC_APPEARANCE_OPACITY_BOX), "50");
  ASSERT_TRUE(TypeOver(dialog, IDC_APPEARANCE_OPACITY_BOX, "20"));
  Click(dialog, IDC_APPEARANCE_PREVIEW);
  EXPECT_TRUE(IsWindowVisible(dialog)) << "Preview leaves the dialog open";
  Click(dialog, IDCANCEL);
  ASSERT_TRUE(WaitForClose(dialog));
  EXPECT_EQ(PacerSetting(iniPath_, "Opacity"), "50") << "Cancel writes nothing";
  EXPECT_EQ(ReadStoreValue("Opacity"), "50");

  dialog = OpenFromTheTrayMenu(command::kChangeAppearance, kChangeAppearanceTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(dialog, IDC_APPEARANCE_OPACITY_BOX), "50") << "the cancelled preview is gone";
  ASSERT_TRUE(TypeOver(dialog, IDC_APPEARANCE_OPACITY_BOX, "80"));
  Click(dialog, IDOK);
  ASSERT_TRUE(WaitForClose(dialog));
  EXPECT_TRUE(WaitUntil([&] { return PacerSetting(iniPath_, "Opacity") == "80"; }, kWindowTimeoutMs))
      << "Opacity is " << PacerSetting(iniPath_, "Opacity");
  EXPECT_EQ(ReadStoreValue("Opacity"), "50") << "the store's own opacity stays";
  EXPECT_EQ(PacerSetting(otherIni, "Opacity"), "30") << "another pacer keeps its own opacity";
}

TEST_F(BreathingDialogsTest, ChangeRateChosenTwiceLeavesExactlyOneChangeRateDialog) {
  const HWND dialog = OpenFromTheTrayMenu(command::kChangeRate, kChangeRateTitle);
  ASSERT_NE(dialog, nullptr);
  // The tray menu works over the open dialog.
  const HWND menu = OpenTrayMenu(frame_);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ChooseMenuCommand(menu, command::kChangeRate));
  ASSERT_TRUE(WaitUntil([] { return VisibleWindowOfClass(kPopupMenuClass) == nullptr; }, kWindowTimeoutMs));
  // A second dialog would show within this time.
  Sleep(1000);
  EXPECT_EQ(WindowsTitled(kChangeRateTitle).size(), 1u);
  EXPECT_TRUE(IsWindowVisible(dialog));

  ASSERT_TRUE(TypeOver(dialog, IDC_RATE_BOX, "10"));
  Click(dialog, IDCANCEL);
  ASSERT_TRUE(WaitForClose(dialog));
  EXPECT_TRUE(WindowsTitled(kChangeRateTitle).empty());
}

}  // namespace
