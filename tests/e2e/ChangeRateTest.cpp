/*
 * Drives the running program through its tray menu and Change Rate dialog, comparing the box, the
 * slider and the stored rate as a typed 10 replaces 7.5. The fixture saves the user's rate before
 * the program starts and puts it back after the base class's teardown.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ChangeRateIds.h"
#include "CommandIds.h"
#include "HalcyraProcess.h"
#include "ProgramVocabulary.h"
#include "UserActions.h"

namespace {

constexpr char kDialogTitle[] = "Change Rate";
constexpr char kRateValue[] = "Bpm";

std::string ControlText(HWND dialog, int id) {
  char text[64] = {};
  SendBounded(GetDlgItem(dialog, id), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

LRESULT SliderPosition(HWND dialog) {
  return SendBounded(GetDlgItem(dialog, IDC_RATE_SLIDER), TBM_GETPOS, 0, 0);
}

class ChangeRateTest : public RunningProgramTest {
 protected:
  // A store left by an earlier run starts at the first-run rate again.
  void BeforeStart() override {
    keptRate_ = ReadStoreValue(kRateValue);
    WriteStoreValue(kRateValue, "7.5");
  }

  void TearDown() override {
    RunningProgramTest::TearDown();
    // An empty keptRate_ means the value did not exist before the test, so it is deleted rather
    // than written.
    if (keptRate_)
      WriteStoreValue(kRateValue, *keptRate_);
    else
      DeleteStoreValue(kRateValue);
  }

  // Opens the tray menu as a right click on the icon does and chooses
  // "Change rate" with the keyboard.
  HWND OpenChangeRateFromTheTrayMenu() const {
    const HWND menu = OpenTrayMenu(frame_);
    if (menu == nullptr || !ChooseMenuCommand(menu, command::kChangeRate)) return nullptr;
    HWND dialog = nullptr;
    WaitUntil(
        [&] {
          const auto found = WindowsTitled(kDialogTitle);
          // Each poll sets dialog anew, so a window still hidden at the timeout gives null.
          dialog = found.empty() || !IsWindowVisible(found.front()) ? nullptr : found.front();
          return dialog != nullptr;
        },
        kWindowTimeoutMs);
    return dialog;
  }

  std::optional<std::string> keptRate_;
};

TEST_F(ChangeRateTest, TheTrayMenuOpensTheDialogAndOkAfterAPreviewStoresTheTypedRate) {
  const HWND dialog = OpenChangeRateFromTheTrayMenu();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(dialog, IDC_RATE_BOX), "7.5");
  // The slider counts hundredths of a breath per minute: 7.5 is 750.
  EXPECT_EQ(SliderPosition(dialog), 750);

  const HWND box = GetDlgItem(dialog, IDC_RATE_BOX);
  // With the whole text selected, the first character replaces "7.5" instead of being inserted
  // into it.
  SendBounded(box, EM_SETSEL, 0, -1);
  PostMessageA(box, WM_CHAR, '1', 1);
  PostMessageA(box, WM_CHAR, '0', 1);
  // Posted characters are handled later, and a sent click could overtake them, so the box must
  // show "10" before Preview is pressed.
  ASSERT_TRUE(WaitUntil([&] { return ControlText(dialog, IDC_RATE_BOX) == "10"; }, kWindowTimeoutMs));

  // The click takes the focus from the box, so the slider follows the rate.
  const std::optional<std::string> storedRate = ReadStoreValue(kRateValue);
  SendBounded(GetDlgItem(dialog, IDC_RATE_PREVIEW), BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindowVisible(dialog)) << "Preview leaves the dialog open";
  EXPECT_EQ(SliderPosition(dialog), 1000);
  EXPECT_EQ(ReadStoreValue(kRateValue), storedRate) << "a preview stores nothing";

  SendBounded(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kWindowTimeoutMs));
  // OK stores the rate once the dialog is gone, so the value is polled. The typed "10" is stored
  // with one decimal, as "10.0".
  EXPECT_TRUE(WaitUntil([] { return ReadStoreValue(kRateValue) == "10.0"; }, kWindowTimeoutMs))
      << "Bpm is " << ReadStoreValue(kRateValue).value_or("missing");
}

}  // namespace
