/*
 * Runs the Change Appearance dialog from its menu command and compares what the pacer shows, what
 * the application holds and what the settings files contain after Preview, OK and Cancel. Steps
 * queued in DialogSteps act on the open dialog during Run, so checks inside a step see the preview
 * and checks after Run see the state once the dialog has closed. Opacity is typed and stored in
 * percent but held in tenths of a percent, 20 becoming 200. The last test covers start-up instead,
 * where a stored pause must land at the right end of the breath.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "ChangeAppearanceDlg.h"
#include "ChangeAppearanceIds.h"
#include "CommandIds.h"
#include "FlowTestSupport.h"

namespace {

class AppearanceFlowTest : public DialogFlowTest {
 protected:
  // Gives a finder and not a handle, because the dialog does not exist yet when the steps are
  // queued; it yields null until the application has one open.
  DialogSteps::Find Appearance() {
    return
        [this] { return app.openAppearanceDlg != nullptr ? app.openAppearanceDlg->GetSafeHwnd() : nullptr; };
  }
  SIZE WindowSize() const {
    RECT rect = {};
    GetWindowRect(PacerWindow(), &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
  }
};

TEST_F(AppearanceFlowTest, PreviewAtTwentyPercentThenCancelPutsTheOpacityBackAndWritesNothing) {
  // The text must not be empty, or the comparison at the end could pass with nothing read either
  // time.
  const std::string iniBefore = IniText();
  ASSERT_FALSE(iniBefore.empty());
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Appearance(), [this](HWND dialog) {
    TypeInto(dialog, IDC_APPEARANCE_OPACITY_BOX, "20");
    Click(dialog, IDC_APPEARANCE_PREVIEW);
    EXPECT_EQ(app.pacer.Applied().opacity, 200) << "the preview shows the opacity tried";
    Click(dialog, IDCANCEL);
  });
  Run(command::kChangeAppearance, steps);
  EXPECT_EQ(app.pacer.Applied().opacity, 500);
  EXPECT_EQ(app.opacity, 500);
  EXPECT_EQ(shows.Hides(), 2) << "the preview and the undoing";
  EXPECT_EQ(IniText(), iniBefore);
  EXPECT_EQ(SettingsValue("Opacity"), "50");
}

TEST_F(AppearanceFlowTest, OkAtEightyPercentWithoutAPreviewReachesThePacerAndWritesOnlyItsSettingsFile) {
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Appearance(), [](HWND dialog) {
    TypeInto(dialog, IDC_APPEARANCE_OPACITY_BOX, "80");
    Click(dialog, IDOK);
  });
  Run(command::kChangeAppearance, steps);
  EXPECT_EQ(app.pacer.Applied().opacity, 800);
  // No preview came before, so this one restart is the work of OK itself.
  EXPECT_EQ(shows.Hides(), 1);
  EXPECT_EQ(PacerSetting(app.pacerIniPath, "Opacity"), "80");
  EXPECT_EQ(SettingsValue("Opacity"), "50") << "the store's own opacity stays";
}

TEST_F(AppearanceFlowTest, OkAfterAPreviewRestartsThePacerOnceForEachValueChanged) {
  // Taken before any scaling, as the measure for 150 percent: a natural width of 200 has to become
  // 300.
  const SIZE natural = WindowSize();
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Appearance(), [](HWND dialog) {
    TypeInto(dialog, IDC_APPEARANCE_OPACITY_BOX, "80");
    TypeInto(dialog, IDC_APPEARANCE_WIDTH_BOX, "150");
    Click(dialog, IDC_APPEARANCE_PREVIEW);
    Click(dialog, IDOK);
  });
  Run(command::kChangeAppearance, steps);
  EXPECT_EQ(shows.Hides(), 2) << "the preview's opacity and scale, nothing at the close";
  EXPECT_EQ(app.pacer.Applied().opacity, 800);
  EXPECT_EQ(WindowSize().cx, natural.cx * 3 / 2);
  EXPECT_EQ(PacerSetting(app.pacerIniPath, "ScaleX"), "150");
  EXPECT_EQ(PacerSetting(app.pacerIniPath, "ScaleY"), "150") << "the aspect lock of the first start";
}

TEST_F(AppearanceFlowTest, PreviewThatRestartsTwiceLeavesTheFocusOnPreview) {
  DialogSteps steps;
  steps.Then(Appearance(), [this](HWND dialog) {
    DragSlider(dialog, IDC_APPEARANCE_SLIDER, 237);
    TypeInto(dialog, IDC_APPEARANCE_HEIGHT_BOX, "150");
    // Created inside the step, so only the restarts caused by the click are counted.
    const ShowCounter shows(PacerWindow());
    Click(dialog, IDC_APPEARANCE_PREVIEW);
    EXPECT_EQ(shows.Hides(), 2) << "the opacity's restart and the scale's";
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_APPEARANCE_PREVIEW));
    // Had a restart put the focus in a box, moving it away now would run that box's leave rule and
    // could shift the slider off 237.
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    EXPECT_EQ(SliderPosition(dialog, IDC_APPEARANCE_SLIDER), 237) << "no box was left";
    Click(dialog, IDCANCEL);
  });
  Run(command::kChangeAppearance, steps);
}

TEST_F(AppearanceFlowTest, ChangeAppearanceChosenWhileItIsOpenBringsTheOpenOneForward) {
  DialogSteps steps;
  steps.Then(Appearance(), [this](HWND dialog) {
    CChangeAppearanceDlg* const first = app.openAppearanceDlg;
    // SendMessage returns only after the command has been handled, so the checks below already see
    // its outcome.
    SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command::kChangeAppearance, 0), 0);
    EXPECT_EQ(app.openAppearanceDlg, first);
    EXPECT_EQ(OpenDialogsTitled("Change Appearance"), 1);
    Click(dialog, IDCANCEL);
  });
  Run(command::kChangeAppearance, steps);
}

TEST_F(AppearanceFlowTest, PreviewWithoutAnOpenDialogShowsTheApplicationsOwnValues) {
  // Set on the application directly; with no dialog to read from, the preview command takes this
  // value.
  app.opacity = 200;
  SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command::kPreviewAppearance, 0), 0);
  EXPECT_EQ(app.pacer.Applied().opacity, 200);
}

// Start-up hands the stored pattern over with the pauses in their places.
class StartupPatternTest : public PacerAppTest {};

// One pause is 5 seconds and the other zero, so exchanged pauses would show in both checks. The
// settings go in before StartUp, which reads them.
TEST_F(StartupPatternTest, AStoredPauseAfterTheInhaleIsTheHoldAfterTheInhale) {
  pacers.AddPacer("long blue bar.aad");
  // A store that is not new (it has an Opacity), so the first run's values
  // do not replace the pattern.
  StoreSettingText("Opacity", "50");
  StoreSettingText("PauseIn", "5.0");
  StoreSettingText("PauseEx", "0.0");
  StartUp();
  ASSERT_TRUE(PacerIsVisible());
  EXPECT_EQ(app.pacer.Window().Timing().PauseAfterInhaleMs(), 5000);
  EXPECT_EQ(app.pacer.Window().Timing().PauseAfterExhaleMs(), 0);
  // Starts at 1 because the first frame needs no tick: kFrames - 1 ticks carry the inhale to its
  // end, where the hold begins.
  for (uint32_t i = 1; i < PacerTestFolder::kFrames; ++i) Tick();
  EXPECT_EQ(app.pacer.Window().Phase(), PhaseState::kHoldAfterInhale);
}

}  // namespace
