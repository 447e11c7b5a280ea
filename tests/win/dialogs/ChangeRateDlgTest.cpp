/*
 * Drives the breathing rate dialog through its real controls and checks how the box text, the
 * slider and the stored rate follow one another. Each dialog test stores a rate in hundredths,
 * runs a script while the dialog is open, and checks the result after it has closed. The box has
 * one rule for text changes and another for being left, so the scripts look at the state between
 * typing and leaving. For the preview, the application object reads the rate back from the open
 * dialog through a pointer set in SetUp. The last test compares the dialog template with a table
 * of expected controls.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChangeRateDlg.h"
#include "ChangeRateIds.h"
#include "CommandIds.h"
#include "DialogTestSupport.h"
#include "ExpectedTemplate.h"
#include "ScriptedDialog.h"
#include "TestWindows.h"
#include "WinApp.h"

namespace {

// Stands in for the application: records each command with the rate its
// handler reads from the open dialog, and takes the focus away as a restart
// of the pacer may.
class PreviewRecordingApp : public fw::CWinApp {
 public:
  // Not owned. OnCommand uses it without a null test, so it must be set before the first command
  // arrives.
  CChangeRateDlg* openDialog = nullptr;
  std::vector<std::pair<UINT, std::int32_t>> commands;

  bool OnCommand(UINT id) override {
    // The rate is read while the command is being handled, so the record shows what the dialog
    // held then and not its final value.
    commands.emplace_back(id, openDialog->GetRateHundredths());
    // With the focus gone, the preview test can tell that the dialog puts it back on its button.
    SetFocus(nullptr);
    return true;
  }
};

class ChangeRateDialogTest : public MainFrameDialogTestOf<PreviewRecordingApp> {
 protected:
  // The inherited app outlives this fixture's dialog, so the pointer stored here is good only
  // while the fixture exists.
  void SetUp() override {
    MainFrameDialogTestOf::SetUp();
    app.openDialog = &dialog;
  }

  CChangeRateDlg dialog;
};

TEST_F(ChangeRateDialogTest, OpensCentredWithTheRateShownTheSliderAtItAndTheHeadingEmphasised) {
  // 755 is 7.55 breaths a minute and lies between two tenths. Opening cuts it rather than
  // rounding: the box shows 7.5, and both the slider and the stored rate become 750.
  dialog.SetRateHundredths(755);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    EXPECT_EQ(TextOf(window), "Change Rate");
    ExpectClientSizeInDialogUnits(window, 329, 147);
    ExpectCentredOnTheDesktop(window);

    const HWND box = GetDlgItem(window, IDC_RATE_BOX);
    EXPECT_EQ(TextOf(box), "7.5");
    EXPECT_EQ(SliderPosition(window, IDC_RATE_SLIDER), 750);
    // The slider counts in hundredths, so its range of 500 to 1200 stands for 5 to 12 breaths a
    // minute.
    EXPECT_EQ(SendDlgItemMessageA(window, IDC_RATE_SLIDER, TBM_GETRANGEMIN, 0, 0), 500);
    EXPECT_EQ(SendDlgItemMessageA(window, IDC_RATE_SLIDER, TBM_GETRANGEMAX, 0, 0), 1200);
    EXPECT_EQ(dialog.GetRateHundredths(), 750);
    EXPECT_EQ(GetFocus(), box) << "the first tab stop has the focus";

    ExpectEmphasised(window, IDC_RATE_HEADING, 600, 1);

    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeRateDialogTest, TextChangesRunTheChangeRuleAndLeavingTheBoxRunsTheLeaveRule) {
  dialog.SetRateHundredths(750);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    const HWND box = GetDlgItem(window, IDC_RATE_BOX);
    // 13 is above the limit but the change rule lets it stand: the rate becomes 1300 and the
    // slider stays at 750. Leaving the box clamps the text, the rate and the slider together.
    TypeInto(window, IDC_RATE_BOX, "13");
    EXPECT_EQ(TextOf(box), "13");
    EXPECT_EQ(dialog.GetRateHundredths(), 1300);
    EXPECT_EQ(SliderPosition(window, IDC_RATE_SLIDER), 750);
    Leave(window, IDC_RATE_BOX, IDC_RATE_SLIDER);
    EXPECT_EQ(TextOf(box), "12.0");
    EXPECT_EQ(dialog.GetRateHundredths(), 1200);
    EXPECT_EQ(SliderPosition(window, IDC_RATE_SLIDER), 1200);

    // 200 is corrected by the change rule itself, with no Leave. The text tells the two
    // corrections apart: 12.00 here, 12.0 after leaving.
    TypeInto(window, IDC_RATE_BOX, "200");
    EXPECT_EQ(TextOf(box), "12.00");
    EXPECT_EQ(dialog.GetRateHundredths(), 1200);

    // Even a rate within the limits moves the slider only once the box is left: 900 is stored at
    // once while the slider still stands at 1200.
    TypeInto(window, IDC_RATE_BOX, "9");
    EXPECT_EQ(dialog.GetRateHundredths(), 900);
    EXPECT_EQ(SliderPosition(window, IDC_RATE_SLIDER), 1200);
    Leave(window, IDC_RATE_BOX, IDC_RATE_SLIDER);
    EXPECT_EQ(SliderPosition(window, IDC_RATE_SLIDER), 900);

    // An emptied box does not stay empty. The change rule fills in the lower limit, 5.0, and
    // stores 500.
    TypeInto(window, IDC_RATE_BOX, "");
    EXPECT_EQ(TextOf(box), "5.0");
    EXPECT_EQ(dialog.GetRateHundredths(), 500);
    CloseWithCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
}

// Keys typed into the box, so that the edit control's own change report runs
// the change rule after each one.
TEST_F(ChangeRateDialogTest, EachKeyTypedRunsTheChangeRuleWhichLetsPartialEntriesStand) {
  dialog.SetRateHundredths(750);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    const HWND box = GetDlgItem(window, IDC_RATE_BOX);
    SetFocus(box);
    // Replaces the whole text, so the entry starts from a lone 1 and not from the 7.5 shown at
    // opening.
    TypeKeyOverAll(window, IDC_RATE_BOX, '1');
    EXPECT_EQ(TextOf(box), "1");
    // 100 is below the slider's minimum of 500, yet it must stand, or 10 could not be typed one
    // key at a time.
    EXPECT_EQ(dialog.GetRateHundredths(), 100) << "on the way to 10";
    TypeKey(window, IDC_RATE_BOX, '0');
    EXPECT_EQ(dialog.GetRateHundredths(), 1000);
    TypeKey(window, IDC_RATE_BOX, '.');
    TypeKey(window, IDC_RATE_BOX, '5');
    EXPECT_EQ(TextOf(box), "10.5");
    EXPECT_EQ(dialog.GetRateHundredths(), 1050);
    // The intermediate 13 is still allowed, so the correction comes with the last key, when the
    // text reads 130.
    TypeKeyOverAll(window, IDC_RATE_BOX, '1');
    TypeKey(window, IDC_RATE_BOX, '3');
    TypeKey(window, IDC_RATE_BOX, '0');
    EXPECT_EQ(TextOf(box), "12.00") << "130 breaths a minute is corrected at once";
    EXPECT_EQ(dialog.GetRateHundredths(), 1200);
    EXPECT_EQ(SliderPosition(window, IDC_RATE_SLIDER), 750) << "the slider follows when the box is left";
    CloseWithCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeRateDialogTest, SliderNotificationsRunTheSliderRule) {
  dialog.SetRateHundredths(740);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    const HWND box = GetDlgItem(window, IDC_RATE_BOX);
    std::vector<std::string> shown;
    // Moves one hundredth at a time and notes the box text only when it changes. Positions 741 to
    // 749 show 7.4 and 750 to 757 show 7.5, so 17 steps leave two entries.
    for (int position = 741; position <= 757; ++position) {
      SlideTo(window, IDC_RATE_SLIDER, position, TB_LINEDOWN);
      // The empty test comes first because back() on an empty vector is undefined.
      if (shown.empty() || shown.back() != TextOf(box)) shown.push_back(TextOf(box));
    }
    SlideTo(window, IDC_RATE_SLIDER, 757, TB_ENDTRACK);
    EXPECT_EQ(shown, (std::vector<std::string>{"7.4", "7.5"}));
    // Only the text is cut to tenths: the box shows 7.5 while the stored rate keeps the slider's
    // full 757.
    EXPECT_EQ(dialog.GetRateHundredths(), 757);

    SlideTo(window, IDC_RATE_SLIDER, 845, TB_THUMBTRACK);
    // 8.45 is shown as 8.4, so the text is cut here too and not rounded up.
    EXPECT_EQ(TextOf(box), "8.4");
    SlideTo(window, IDC_RATE_SLIDER, 845, TB_ENDTRACK);
    EXPECT_EQ(dialog.GetRateHundredths(), 845);
    CloseWithCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeRateDialogTest, PreviewSendsItsCommandToTheMainWindowBeforeTheClickReturns) {
  dialog.SetRateHundredths(750);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    TypeInto(window, IDC_RATE_BOX, "10");
    // BM_CLICK is sent, not posted, so the click has been handled when this call returns and the
    // next line can check the record.
    SendDlgItemMessageA(window, IDC_RATE_PREVIEW, BM_CLICK, 0, 0);
    using Command = std::pair<UINT, std::int32_t>;
    // Comparing the whole list also proves that a single command was sent. The typed 10 reaches
    // the handler as 1000.
    EXPECT_EQ(app.commands, std::vector<Command>{Command(command::kPreviewRate, 1000)});
    EXPECT_TRUE(IsWindowVisible(window)) << "the dialog stays open";
    EXPECT_EQ(GetFocus(), GetDlgItem(window, IDC_RATE_PREVIEW)) << "the focus came back to the button";
    CloseWithCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeRateDialogTest, EnterWithARateAboveTheLimitInTheBoxEndsWithOkAndTheClampedRate) {
  dialog.SetRateHundredths(750);
  const INT_PTR result = ScriptedRun::Run(dialog, [](HWND window) {
    const HWND box = GetDlgItem(window, IDC_RATE_BOX);
    SetFocus(box);
    TypeInto(window, IDC_RATE_BOX, "13");
    // The key is posted so that it passes through the dialog's message loop, which turns Enter
    // into the default button. Sent straight to the box, it would bypass that step.
    PostMessageA(box, WM_KEYDOWN, VK_RETURN, 1);
    // The low bit is a repeat count of one, and the two top bits mark a key that was down and is
    // now released.
    PostMessageA(box, WM_KEYUP, VK_RETURN, 0xC0000001);
  });
  EXPECT_EQ(result, IDOK);
  // The script does not call Leave, so ending with OK has to bring the typed 1300 down to 1200.
  EXPECT_EQ(dialog.GetRateHundredths(), 1200);
}

TEST(ChangeRateTemplateTest, HoldsEveryControlWithItsIdTextStyleAndCell) {
  // Each row gives id, window class, text, styles, then x, y, width and height in dialog units,
  // with -1 for labels that have no id of their own. The split explanatory text is joined into one
  // string, including the two spaces after its first sentence. The rate box lists ES_AUTOHSCROLL
  // among its styles, so its text may scroll sideways.
  const ExpectedControl expected[] = {
      {IDC_RATE_HEADING, "Static", "Breathing Rate", SS_LEFT, 32, 15, 92, 14},
      {-1, "Static",
       "The breathing rate is measured in breaths per minute (BPM).  Move the slider or enter a numeric "
       "value.",
       SS_LEFT, 31, 37, 201, 18},
      {IDC_RATE_BOX, "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 250, 53, 27, 13},
      {-1, "Static", "BPM", SS_LEFT, 282, 55, 16, 8},
      {IDC_RATE_SLIDER, TRACKBAR_CLASSA, "", TBS_HORZ | TBS_BOTH | TBS_NOTICKS | WS_TABSTOP, 34, 71, 265, 15},
      {-1, "Static", "(slow)", SS_LEFT, 14, 73, 20, 8},
      {-1, "Static", "(fast)", SS_LEFT, 300, 73, 20, 8},
      {-1, "Static", "Relaxation zone", SS_LEFT, 108, 90, 54, 8},
      {-1, "Static", "Stimulation zone", SS_LEFT, 245, 91, 55, 8},
      {IDC_RATE_PREVIEW, "Button", "Preview", BS_PUSHBUTTON | WS_TABSTOP, 133, 121, 50, 14},
      {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 189, 121, 50, 14},
      {IDCANCEL, "Button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 245, 121, 50, 14},
  };
  ExpectTemplate({IDD_CHANGE_RATE, "Change Rate", 329, 147}, expected);
}

}  // namespace
