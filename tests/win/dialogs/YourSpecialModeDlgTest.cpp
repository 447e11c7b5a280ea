/*
 * Exercises the dialog in which a user sets the inhale share, the exhale share and two pauses,
 * with real typing, focus changes, slider messages and clicks. Shares are held in tenths of a
 * percent and pauses in milliseconds, while the boxes show whole percents and seconds. The tests
 * pin down two stages of input: a text change updates the values and the partner box at once, and
 * leaving a box or pressing Enter applies the limits. Each live test stores starting values, runs
 * a script against the open window and then checks the result.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "CommandIds.h"
#include "DialogTestSupport.h"
#include "ExpectedTemplate.h"
#include "ScriptedDialog.h"
#include "YourSpecialModeDlg.h"
#include "YourSpecialModeIds.h"

namespace {

class YourSpecialModeDialogTest : public MainFrameDialogTest {
 protected:
  // Only stores the starting values; the window appears later, in ScriptedRun::Run, so this must
  // be called first.
  void Open(int inhale, int exhale, int pauseIn, int pauseEx) {
    dialog.SetInhaleTenths(inhale);
    dialog.SetExhaleTenths(exhale);
    dialog.SetPauseInMs(pauseIn);
    dialog.SetPauseExMs(pauseEx);
  }
  // Returns copies in the order inhale, exhale, pause after inhale, pause after exhale, so a
  // result kept by a test doesn't change with the dialog.
  std::tuple<int, int, int, int> Values() const {
    return {dialog.GetInhaleTenths(), dialog.GetExhaleTenths(), dialog.GetPauseInMs(), dialog.GetPauseExMs()};
  }

  CYourSpecialModeDlg dialog;
};

TEST_F(YourSpecialModeDialogTest, OpensCentredWithTheValuesShownAndTheSliderAtTheInhale) {
  // The shares deliberately don't add up to 1000. The inhale wins and the exhale is worked out
  // again as 1000 - 400 = 600, which is why the box below shows 60 and not 70.
  Open(400, 700, 0, 5000);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    EXPECT_EQ(TextOf(window), "Your Special Mode");
    ExpectClientSizeInDialogUnits(window, 272, 217);
    ExpectCentredOnTheDesktop(window);
    EXPECT_EQ(ItemText(window, IDC_YSM_INHALE_BOX), "40");
    EXPECT_EQ(ItemText(window, IDC_YSM_EXHALE_BOX), "60");
    EXPECT_EQ(ItemText(window, IDC_YSM_PAUSE_IN_BOX), "0.0");
    EXPECT_EQ(ItemText(window, IDC_YSM_PAUSE_EX_BOX), "5.0");
    EXPECT_EQ(SliderPosition(window, IDC_YSM_SLIDER), 400);
    // The slider works in the same tenths as the inhale, so 200 to 800 means 20 to 80 percent. The
    // exhale then stays within the same limits, being the rest of 1000.
    EXPECT_EQ(SendDlgItemMessageA(window, IDC_YSM_SLIDER, TBM_GETRANGEMIN, 0, 0), 200);
    EXPECT_EQ(SendDlgItemMessageA(window, IDC_YSM_SLIDER, TBM_GETRANGEMAX, 0, 0), 800);
    EXPECT_EQ(Values(), std::make_tuple(400, 600, 0, 5000));
    EXPECT_EQ(GetFocus(), GetDlgItem(window, IDC_YSM_INHALE_BOX)) << "the first tab stop has the focus";
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(YourSpecialModeDialogTest, TextChangesRunTheChangeRulesReEntrantlyAndLeavingRunsTheLeaveRules) {
  Open(500, 500, 0, 0);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    // While typing, 5 is accepted although it lies below the minimum of 20, since it may be the
    // first digit of a longer number. The exhale follows to 95, but the slider stays at 500 until
    // the box is left.
    TypeInto(window, IDC_YSM_INHALE_BOX, "5");
    EXPECT_EQ(ItemText(window, IDC_YSM_EXHALE_BOX), "95");
    EXPECT_EQ(SliderPosition(window, IDC_YSM_SLIDER), 500);
    Leave(window, IDC_YSM_INHALE_BOX, IDC_YSM_EXHALE_BOX);
    EXPECT_EQ(ItemText(window, IDC_YSM_INHALE_BOX), "20");
    EXPECT_EQ(ItemText(window, IDC_YSM_EXHALE_BOX), "80");
    EXPECT_EQ(SliderPosition(window, IDC_YSM_SLIDER), 200);

    // The rule runs in the other direction too: an exhale of 65 sets the inhale to 100 - 65 = 35.
    TypeInto(window, IDC_YSM_EXHALE_BOX, "65");
    EXPECT_EQ(ItemText(window, IDC_YSM_INHALE_BOX), "35");

    // A pause above the limit behaves like a share: 12.5 seconds is stored as 12500 ms while
    // typing and cut to 10.0 on leaving.
    TypeInto(window, IDC_YSM_PAUSE_IN_BOX, "12.5");
    EXPECT_EQ(dialog.GetPauseInMs(), 12500);
    Leave(window, IDC_YSM_PAUSE_IN_BOX, IDC_YSM_PAUSE_EX_BOX);
    EXPECT_EQ(ItemText(window, IDC_YSM_PAUSE_IN_BOX), "10.0");
    TypeInto(window, IDC_YSM_PAUSE_EX_BOX, "2.5");
    // The second pause was never left, yet 2.5 already counts as 2500 ms, because the change rule
    // stores it.
    EXPECT_EQ(Values(), std::make_tuple(350, 650, 10000, 2500));
    CloseWithCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(YourSpecialModeDialogTest, SliderNotificationsRunTheSliderRule) {
  Open(500, 500, 0, 0);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    // The position is cut down to a whole percent, not rounded: 537 gives 53, stored as 530, and
    // the exhale gets the remaining 470. The slider isn't moved back to 530, so a drag in progress
    // isn't disturbed.
    SlideTo(window, IDC_YSM_SLIDER, 537, TB_THUMBTRACK);
    EXPECT_EQ(ItemText(window, IDC_YSM_INHALE_BOX), "53");
    EXPECT_EQ(ItemText(window, IDC_YSM_EXHALE_BOX), "47");
    EXPECT_EQ(dialog.GetInhaleTenths(), 530);
    EXPECT_EQ(dialog.GetExhaleTenths(), 470);
    EXPECT_EQ(SliderPosition(window, IDC_YSM_SLIDER), 537);
    CloseWithCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(YourSpecialModeDialogTest, PreviewSendsItsCommandBeforeTheClickReturns) {
  Open(500, 500, 0, 0);
  std::vector<std::tuple<int, int, int, int>> read;
  // Takes a snapshot at the moment the command arrives, which shows what a handler would read from
  // the dialog. The hook refers to the local vector, so it must not be called after this test has
  // ended.
  app.onCommand = [&](UINT) { read.push_back(Values()); };
  const INT_PTR result = ScriptedRun::Run(dialog, [&](HWND window) {
    TypeInto(window, IDC_YSM_INHALE_BOX, "35");
    TypeInto(window, IDC_YSM_PAUSE_IN_BOX, "2.5");
    Click(window, IDC_YSM_PREVIEW);
    // EXPECT and not ASSERT, because a failed ASSERT would return from the callback and skip the
    // closing step below.
    EXPECT_EQ(read.size(), 1u) << "handled before the click returned";
    EXPECT_TRUE(IsWindowVisible(window));
    CloseWithCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(app.commands, std::vector<UINT>{command::kPreviewPattern});
  // Must stop the test here if nothing was recorded, since front() on an empty vector is
  // undefined.
  ASSERT_EQ(read.size(), 1u);
  // Both typed values count without an explicit leave: 35 percent gives 350 and 650, and 2.5
  // seconds gives 2500.
  EXPECT_EQ(read.front(), std::make_tuple(350, 650, 2500, 0));
}

TEST_F(YourSpecialModeDialogTest, EnterWithAnInhaleAboveTheLimitEndsWithOkAndTheClampedShares) {
  Open(500, 500, 0, 0);
  const INT_PTR result = ScriptedRun::Run(dialog, [](HWND window) {
    SetFocus(GetDlgItem(window, IDC_YSM_INHALE_BOX));
    TypeInto(window, IDC_YSM_INHALE_BOX, "85");
    // Enter triggers the default button, OK, without the script leaving the box first. The limit
    // must therefore be applied on this path as well: 85 becomes 80, stored as 800, with 200 left
    // for the exhale.
    PressEnterIn(window, IDC_YSM_INHALE_BOX);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.GetInhaleTenths(), 800);
  EXPECT_EQ(dialog.GetExhaleTenths(), 200);
}

TEST(YourSpecialModeTemplateTest, HoldsEveryControlWithItsIdTextStyleAndCell) {
  // ES_NUMBER is left out of the style shared by all four boxes; it would block the decimal point
  // that the pause boxes need.
  constexpr DWORD kBox = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
  // The inhale box is the first entry with WS_TABSTOP, which fits the opening test's check that it
  // gets the focus. The arrows beside "Calming" and "Energizing" are built from separate statics,
  // an angle bracket and a "___" whose cells nearly touch or overlap, so they have to be moved
  // together.
  const ExpectedControl expected[] = {
      {-1, "Static",
       "To increase calm, make the exhale longer.  To increase energy, make the inhale longer.  You may "
       "customize your breathing pattern to follow other protocols.",
       SS_LEFT, 20, 18, 238, 29},
      {-1, "Static", "Ratio of Inhale to Exhale  (percent).  Move the slider or enter a numeric value.",
       SS_LEFT, 22, 60, 138, 26},
      {-1, "Static", "Inhale", SS_LEFT, 182, 58, 23, 8},
      {IDC_YSM_INHALE_BOX, "Edit", "", kBox, 212, 56, 22, 12},
      {-1, "Static", "%", SS_LEFT, 239, 59, 9, 8},
      {-1, "Static", "Exhale", SS_LEFT, 182, 74, 23, 8},
      {IDC_YSM_EXHALE_BOX, "Edit", "", kBox, 212, 72, 22, 12},
      {-1, "Static", "%", SS_LEFT, 239, 75, 9, 8},
      {-1, "Static", "Calming", SS_LEFT, 90, 103, 27, 8},
      {-1, "Static", "<", SS_LEFT, 73, 102, 8, 8},
      {-1, "Static", "___", SS_LEFT, 78, 99, 8, 8},
      {-1, "Static", "Energizing", SS_LEFT, 157, 103, 32, 10},
      {-1, "Static", "___", SS_LEFT, 193, 99, 8, 8},
      {-1, "Static", ">", SS_LEFT, 200, 102, 8, 8},
      {IDC_YSM_SLIDER, TRACKBAR_CLASSA, "", TBS_HORZ | TBS_BOTH | TBS_NOTICKS | WS_TABSTOP, 26, 116, 219, 18},
      {-1, "Static", "Pause after inhale", SS_LEFT, 22, 153, 62, 8},
      {IDC_YSM_PAUSE_IN_BOX, "Edit", "", kBox, 86, 151, 29, 12},
      {-1, "Static", "Seconds", SS_LEFT, 119, 153, 34, 8},
      {-1, "Static", "Pause after exhale", SS_LEFT, 21, 170, 64, 8},
      {IDC_YSM_PAUSE_EX_BOX, "Edit", "", kBox, 85, 168, 29, 12},
      {-1, "Static", "Seconds", SS_LEFT, 119, 170, 30, 8},
      {IDC_YSM_PREVIEW, "Button", "Preview", BS_PUSHBUTTON | WS_TABSTOP, 131, 194, 40, 14},
      {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 178, 194, 40, 14},
      {IDCANCEL, "Button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 225, 194, 40, 14},
  };
  ExpectTemplate({IDD_YOUR_SPECIAL_MODE, "Your Special Mode", 272, 217}, expected);
}

}  // namespace
