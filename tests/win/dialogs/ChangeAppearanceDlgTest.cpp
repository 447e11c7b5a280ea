/*
 * Runs the dialog with a script handed to ScriptedRun::Run, which works the real controls and
 * compares their texts and positions with the values the dialog object holds. Each dialog test
 * first stores starting values through Open, then runs its script, and checks the dialog's result
 * once Run has returned. Every script finishes by closing the dialog, through a close message,
 * Cancel or Enter, and that gives the result being checked. The last test needs neither fixture
 * nor script: it compares the dialog template with a table of expected controls.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "ChangeAppearanceDlg.h"
#include "ChangeAppearanceIds.h"
#include "CommandIds.h"
#include "DialogTestSupport.h"
#include "ExpectedTemplate.h"
#include "ScriptedDialog.h"

namespace {

class ChangeAppearanceDialogTest : public MainFrameDialogTest {
 protected:
  // Only stores the starting values, so it has to come before Run. Opacity is in tenths of a
  // percent (537 is 53.7%), the scales in whole percent.
  void Open(int opacity, int scaleX, int scaleY, bool maintainAspect) {
    dialog.SetOpacityTenths(opacity);
    dialog.SetScaleXPercent(scaleX);
    dialog.SetScaleYPercent(scaleY);
    dialog.SetMaintainAspect(maintainAspect ? 1 : 0);
  }
  // Reads what the dialog object holds, not what its boxes show, in the order opacity, X, Y, lock.
  // Expected tuples must keep that order.
  std::tuple<int, int, int, int> Values() const {
    return {dialog.GetOpacityTenths(), dialog.GetScaleXPercent(), dialog.GetScaleYPercent(),
            dialog.GetMaintainAspect()};
  }

  // Outlives the window, so the values can still be read after Run has returned.
  CChangeAppearanceDlg dialog;
};

TEST_F(ChangeAppearanceDialogTest, OpensCentredWithTheValuesShownTheLockCheckedAndBothHeadingsEmphasised) {
  // Both inputs are ones that opening has to alter: 537 is not a whole percent, and 150 and 80
  // differ although the lock is on.
  Open(537, 150, 80, true);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    EXPECT_EQ(TextOf(window), "Change Appearance");
    ExpectClientSizeInDialogUnits(window, 295, 183);
    ExpectCentredOnTheDesktop(window);
    ExpectEmphasised(window, IDC_APPEARANCE_TRANSPARENCY_HEADING, 600, 1);
    // Comparing the two font handles extends the emphasis check above to the second heading.
    EXPECT_EQ(FontOf(window, IDC_APPEARANCE_SCALE_HEADING),
              FontOf(window, IDC_APPEARANCE_TRANSPARENCY_HEADING));
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_OPACITY_BOX), "53");
    // The slider counts in tenths of a percent from 0 to 1000, so 53 in the box matches position
    // 530.
    EXPECT_EQ(SliderPosition(window, IDC_APPEARANCE_SLIDER), 530);
    EXPECT_EQ(SendDlgItemMessageA(window, IDC_APPEARANCE_SLIDER, TBM_GETRANGEMIN, 0, 0), 0);
    EXPECT_EQ(SendDlgItemMessageA(window, IDC_APPEARANCE_SLIDER, TBM_GETRANGEMAX, 0, 0), 1000);
    EXPECT_EQ(IsDlgButtonChecked(window, IDC_APPEARANCE_ASPECT), BST_CHECKED);
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_HEIGHT_BOX), "150");
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_WIDTH_BOX), "150");
    // Opening rewrites the stored values as well as the controls: 537 is cut to 530, and the Y
    // scale of 80 becomes 150.
    EXPECT_EQ(Values(), std::make_tuple(530, 150, 150, 1));
    EXPECT_EQ(GetFocus(), GetDlgItem(window, IDC_APPEARANCE_OPACITY_BOX))
        << "the first tab stop has the focus";
    // Posted rather than sent, so the close waits in the message queue instead of running inside
    // this call.
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeAppearanceDialogTest, TheRulesRunOnTheRealNotificationsAndTheLockFollowsItsClicks) {
  Open(500, 150, 80, false);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    EXPECT_EQ(IsDlgButtonChecked(window, IDC_APPEARANCE_ASPECT), BST_UNCHECKED);
    TypeInto(window, IDC_APPEARANCE_OPACITY_BOX, "150");
    // While typing, a value above the limit is stored as it stands, 150 as 1500. Leaving the box
    // then brings it to 100 and moves the slider to 1000.
    EXPECT_EQ(dialog.GetOpacityTenths(), 1500);
    Leave(window, IDC_APPEARANCE_OPACITY_BOX, IDC_APPEARANCE_HEIGHT_BOX);
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_OPACITY_BOX), "100");
    EXPECT_EQ(SliderPosition(window, IDC_APPEARANCE_SLIDER), 1000);
    // A negative entry is different: it becomes 0 at once, without the box being left.
    TypeInto(window, IDC_APPEARANCE_OPACITY_BOX, "-5");
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_OPACITY_BOX), "0");

    // Position 734 is cut to the whole percent, so 730 is stored and not the slider's own 734.
    SlideTo(window, IDC_APPEARANCE_SLIDER, 734, TB_THUMBTRACK);
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_OPACITY_BOX), "73");
    EXPECT_EQ(dialog.GetOpacityTenths(), 730);

    // Switching the lock on makes the width box show 80, whereas opening with the same pair and
    // the lock already on gives 150 in both boxes.
    Click(window, IDC_APPEARANCE_ASPECT);
    EXPECT_EQ(dialog.GetMaintainAspect(), 1);
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_WIDTH_BOX), "80");
    TypeInto(window, IDC_APPEARANCE_WIDTH_BOX, "120");
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_HEIGHT_BOX), "120");
    // With the lock on, the clamp reaches both boxes: 300 typed as the height leaves 200 in each.
    TypeInto(window, IDC_APPEARANCE_HEIGHT_BOX, "300");
    Leave(window, IDC_APPEARANCE_HEIGHT_BOX, IDC_APPEARANCE_OPACITY_BOX);
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_HEIGHT_BOX), "200");
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_WIDTH_BOX), "200");

    Click(window, IDC_APPEARANCE_ASPECT);
    EXPECT_EQ(dialog.GetMaintainAspect(), 0);
    // With the lock off again, raising 10 to the lower limit of 25 leaves the width at its earlier
    // 200.
    TypeInto(window, IDC_APPEARANCE_HEIGHT_BOX, "10");
    Leave(window, IDC_APPEARANCE_HEIGHT_BOX, IDC_APPEARANCE_OPACITY_BOX);
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_HEIGHT_BOX), "25");
    EXPECT_EQ(ItemText(window, IDC_APPEARANCE_WIDTH_BOX), "200");
    CloseWithCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeAppearanceDialogTest, PreviewSendsItsCommandBeforeTheClickReturns) {
  Open(500, 100, 100, true);
  std::vector<std::tuple<int, int, int, int>> read;
  // Takes the values at the moment the command arrives, so the test sees what a handler would read
  // while the dialog is still open.
  app.onCommand = [&](UINT) { read.push_back(Values()); };
  const INT_PTR result = ScriptedRun::Run(dialog, [&](HWND window) {
    TypeInto(window, IDC_APPEARANCE_OPACITY_BOX, "20");
    TypeInto(window, IDC_APPEARANCE_WIDTH_BOX, "150");
    Click(window, IDC_APPEARANCE_PREVIEW);
    // A non-fatal check on purpose: a fatal one would return from the script before
    // CloseWithCancel.
    EXPECT_EQ(read.size(), 1u) << "handled before the click returned";
    EXPECT_TRUE(IsWindowVisible(window));
    CloseWithCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(app.commands, std::vector<UINT>{command::kPreviewAppearance});
  // Fatal here, because front() on an empty vector is undefined.
  ASSERT_EQ(read.size(), 1u);
  // The typed 20 is 200 tenths, and with the lock on the 150 typed as the width counts for both
  // scales.
  EXPECT_EQ(read.front(), std::make_tuple(200, 150, 150, 1));
}

TEST_F(ChangeAppearanceDialogTest, EnterWithAnOpacityAboveSolidEndsWithOkAndSolid) {
  Open(500, 100, 100, true);
  const INT_PTR result = ScriptedRun::Run(dialog, [](HWND window) {
    SetFocus(GetDlgItem(window, IDC_APPEARANCE_OPACITY_BOX));
    // Leave is not called after this, so the change from 1500 to 1000 has to happen on the way to
    // ending with OK.
    TypeInto(window, IDC_APPEARANCE_OPACITY_BOX, "150");
    PressEnterIn(window, IDC_APPEARANCE_OPACITY_BOX);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.GetOpacityTenths(), 1000);
}

TEST(ChangeAppearanceTemplateTest, HoldsEveryControlWithItsIdTextStyleAndCell) {
  // The boxes take only as many characters as fit: no horizontal scrolling.
  constexpr DWORD kBox = WS_BORDER | WS_TABSTOP;
  // Each row gives id, window class, text, styles, then x, y, width and height in dialog units.
  // Labels without an id of their own use -1. The edit rows name ES_AUTOHSCROLL in a separate last
  // field, apart from kBox, because it is the style these boxes do without.
  const ExpectedControl expected[] = {
      {-1, "Static", "(Changes apply only to the pacer currently displayed.)", SS_LEFT, 55, 12, 195, 8},
      {IDC_APPEARANCE_TRANSPARENCY_HEADING, "Static", "Transparency", SS_LEFT, 18, 37, 70, 12},
      {IDC_APPEARANCE_OPACITY_BOX, "Edit", "", kBox, 21, 59, 22, 14, ES_AUTOHSCROLL},
      {-1, "Static", "%", SS_LEFT, 47, 62, 8, 8},
      {-1, "Static", "Invisible", SS_LEFT, 91, 50, 29, 8},
      {-1, "Static", "Solid", SS_LEFT, 256, 51, 17, 8},
      {IDC_APPEARANCE_SLIDER, TRACKBAR_CLASSA, "", TBS_HORZ | TBS_BOTH | TBS_NOTICKS | WS_TABSTOP, 86, 61,
       189, 14},
      {IDC_APPEARANCE_SCALE_HEADING, "Static", "Scale", SS_LEFT, 20, 118, 33, 12},
      {-1, "Static", "Height", SS_LEFT, 62, 118, 21, 8},
      {IDC_APPEARANCE_HEIGHT_BOX, "Edit", "", kBox, 86, 115, 23, 15, ES_AUTOHSCROLL},
      {-1, "Static", "%", SS_LEFT, 113, 117, 8, 8},
      {-1, "Static", "Width", SS_LEFT, 128, 118, 20, 8},
      {IDC_APPEARANCE_WIDTH_BOX, "Edit", "", kBox, 149, 115, 23, 15, ES_AUTOHSCROLL},
      {-1, "Static", "%", SS_LEFT, 176, 117, 8, 8},
      {IDC_APPEARANCE_ASPECT, "Button", "Maintain aspect ratio", BS_AUTOCHECKBOX | BS_LEFTTEXT | WS_TABSTOP,
       192, 118, 83, 11},
      {IDC_APPEARANCE_PREVIEW, "Button", "Preview", BS_PUSHBUTTON | WS_TABSTOP, 155, 162, 40, 14},
      {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 202, 162, 40, 14},
      {IDCANCEL, "Button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 248, 162, 40, 14},
  };
  ExpectTemplate({IDD_CHANGE_APPEARANCE, "Change Appearance", 295, 183}, expected);
}

}  // namespace
