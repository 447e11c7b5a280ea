/*
 * Drives the Special Modes dialog as a live modal window and checks its template separately. Each
 * live test hands ScriptedRun::Run a callback that receives the open window, acts on it and has to
 * end it, after which Run returns the dialog's result. Values go in through the setters before the
 * run and come out through the getters during or after it. Commands sent by the buttons are seen
 * through the app object, which calls a hook and keeps a list.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "CommandIds.h"
#include "DialogTestSupport.h"
#include "ExpectedTemplate.h"
#include "ScriptedDialog.h"
#include "SpecialModesDlg.h"
#include "SpecialModesIds.h"

namespace {

// GoogleTest builds a new fixture for each test, so no values carry over from one to the next. The
// base is constructed before dialog and destroyed after it.
class SpecialModesDialogTest : public MainFrameDialogTest {
 protected:
  CSpecialModesDlg dialog;
};

TEST_F(SpecialModesDialogTest, OpensCentredWithTheTipAndBothHeadingsEmphasisedAndHoldsItsValuesUnchanged) {
  // Values that a checking dialog would be tempted to correct: the two shares add up to 1237
  // tenths of a percent instead of 1000, and one pause is negative.
  dialog.SetInhaleTenths(537);
  dialog.SetExhaleTenths(700);
  dialog.SetPauseInMs(1234);
  dialog.SetPauseExMs(-5);
  const INT_PTR result = ScriptedRun::Run(dialog, [](HWND window) {
    EXPECT_EQ(TextOf(window), "Special Modes");
    ExpectClientSizeInDialogUnits(window, 299, 225);
    ExpectCentredOnTheDesktop(window);
    ExpectEmphasised(window, IDC_MODES_TIP, 600, 0);
    ExpectEmphasised(window, IDC_MODES_CREATE_HEADING, 600, 3);
    EXPECT_EQ(FontOf(window, IDC_MODES_HEADING), FontOf(window, IDC_MODES_CREATE_HEADING))
        << "both headings share the heading font";
    // Posted, not sent, so the close is handled from the message queue after this callback has
    // finished. Closing from the system menu counts as a cancel.
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
  // The dialog neither checks nor alters what it is given.
  EXPECT_EQ(std::make_tuple(dialog.GetInhaleTenths(), dialog.GetExhaleTenths(), dialog.GetPauseInMs(),
                            dialog.GetPauseExMs()),
            std::make_tuple(537, 700, 1234, -5));
}

TEST_F(SpecialModesDialogTest, EachButtonSendsItsCommandBeforeItsClickReturnsAndTheDialogStaysOpen) {
  // What the application does with a mode command: writes the mode into the
  // open dialog, so the values read right after the click show it was
  // handled synchronously.
  app.onCommand = [this](UINT id) { dialog.SetInhaleTenths(static_cast<int>(id)); };
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    // Two pairs are easy to swap: the "Your Special Mode" button sends kYourSpecialModeSet, while
    // "Click Here" sends kYourSpecialMode.
    const struct {
      int button;
      UINT command;
    } buttons[] = {
        {IDC_MODES_MORE_CALMING, command::kMoreCalming},
        {IDC_MODES_EXTRA_CALMING, command::kExtraCalming},
        {IDC_MODES_YOUR_SPECIAL_MODE, command::kYourSpecialModeSet},
        {IDC_MODES_REMOVE_MODE, command::kRemoveMode},
        {IDC_MODES_CLICK_HERE, command::kYourSpecialMode},
    };
    for (const auto& button : buttons) {
      Click(window, button.button);
      // Each click overwrites the inhale with its own command id. A command that was merely queued
      // would leave the id of the previous button here, and the comparison would fail.
      EXPECT_EQ(dialog.GetInhaleTenths(), static_cast<int>(button.command)) << button.button;
      EXPECT_TRUE(IsWindowVisible(window));
    }
    // None of the five buttons ends the dialog, so the script must do it or Run would not return.
    CloseWithCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
  // Compares the whole list in click order, so a command that is missing, repeated or added, even
  // by the closing step, fails the test.
  EXPECT_EQ(app.commands,
            (std::vector<UINT>{command::kMoreCalming, command::kExtraCalming, command::kYourSpecialModeSet,
                               command::kRemoveMode, command::kYourSpecialMode}));
}

TEST_F(SpecialModesDialogTest, OkEndsWithOk) {
  // The click itself ends the run, so no separate closing step follows.
  const INT_PTR result = ScriptedRun::Run(dialog, [](HWND window) { Click(window, IDOK); });
  EXPECT_EQ(result, IDOK);
}

TEST(SpecialModesTemplateTest, HoldsEveryControlWithItsIdTextStyleAndCell) {
  // Positions are literal, including uneven spacing: the four mode buttons are 66 wide and start
  // at 11, 82, 154 and 224, which leaves gaps of 5, 6 and 4. The tip is one sentence split over
  // two statics, the first beside "Tip:" at 46 and the second back at the margin of 28. The
  // leading space in " Click Here" is part of the expected text.
  const ExpectedControl expected[] = {
      {IDC_MODES_HEADING, "Static", "Modes", SS_LEFT, 28, 21, 50, 11},
      {-1, "Static", "Click a button to make the pacer move in a more complex manner.", SS_LEFT, 28, 41, 230,
       13},
      {-1, "Static",
       "By changing the length of the inhale and exhale, and by introducing specific pauses in the breath, "
       "one "
       "can experience a range of effects.  Many find that a shorter inhale with a longer exhale produces a "
       "calming effect.",
       SS_LEFT, 28, 58, 245, 27},
      {-1, "Static",
       "You can create your own customized pattern of breathing, one that you find especially effective.  "
       "You "
       "can adjust the ratio of inhale to exhale.  You can also place a pause at the end of the inhale or "
       "exhale.",
       SS_LEFT, 28, 89, 251, 28},
      {IDC_MODES_TIP, "Static", "Tip:", SS_LEFT, 28, 120, 14, 8},
      {-1, "Static", "For best results when applying a mode, you should also reduce the", SS_LEFT, 46, 120,
       216, 9},
      {-1, "Static", "breathing rate slightly.", SS_LEFT, 28, 128, 251, 9},
      {IDC_MODES_MORE_CALMING, "Button", "More Calming", BS_PUSHBUTTON | WS_TABSTOP, 11, 155, 66, 14},
      {IDC_MODES_EXTRA_CALMING, "Button", "Extra Calming", BS_PUSHBUTTON | WS_TABSTOP, 82, 155, 66, 14},
      {IDC_MODES_YOUR_SPECIAL_MODE, "Button", "Your Special Mode", BS_PUSHBUTTON | WS_TABSTOP, 154, 155, 66,
       14},
      {IDC_MODES_REMOVE_MODE, "Button", "Remove Mode", BS_PUSHBUTTON | WS_TABSTOP, 224, 155, 66, 14},
      {IDC_MODES_CREATE_HEADING, "Static", "Create your own special mode", SS_LEFT, 28, 185, 149, 10},
      {IDC_MODES_CLICK_HERE, "Button", " Click Here", BS_PUSHBUTTON | WS_TABSTOP, 32, 202, 66, 14},
      {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 186, 202, 50, 14},
      {IDCANCEL, "Button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 241, 202, 50, 14},
  };
  // The same 299 by 225 is measured on the live window in the opening test, so a resize has to
  // change both.
  ExpectTemplate({IDD_SPECIAL_MODES, "Special Modes", 299, 225}, expected);
}

}  // namespace
