/*
 * Drives the Change Rate, Special Modes and Your Special Mode dialogs and compares the timing the
 * pacer plays, the application's own values and the stored settings. A test queues steps, then Run
 * issues the menu command; a step acts once its finder yields a window, and checks after Run see
 * the dialogs closed. A pattern appears in three scales: tenths of a percent and milliseconds in
 * the application (300, 5000), percent and milliseconds in the timing (30.0, 5000), and text in
 * percent and seconds in the store ("30", "5.0"). ShowCounter counts pacer restarts by their
 * hides, from its creation on.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "ChangeRateDlg.h"
#include "ChangeRateIds.h"
#include "CommandIds.h"
#include "FlowTestSupport.h"
#include "SpecialModesDlg.h"
#include "SpecialModesIds.h"
#include "YourSpecialModeDlg.h"
#include "YourSpecialModeIds.h"

namespace {

// The application's open-dialog pointers are null while a dialog is closed, so the handle getters
// give null then. The finders wrap them in lambdas so that the pointer is read anew at each call,
// not when the step is queued.
class BreathingFlowTest : public DialogFlowTest {
 protected:
  HWND RateDialog() const { return app.openRateDlg != nullptr ? app.openRateDlg->GetSafeHwnd() : nullptr; }
  HWND ModesDialog() const { return app.openModesDlg != nullptr ? app.openModesDlg->GetSafeHwnd() : nullptr; }
  HWND YsmDialog() const { return app.openYsmDlg != nullptr ? app.openYsmDlg->GetSafeHwnd() : nullptr; }
  DialogSteps::Find Rate() {
    return [this] { return RateDialog(); };
  }
  DialogSteps::Find Modes() {
    return [this] { return ModesDialog(); };
  }
  DialogSteps::Find Ysm() {
    return [this] { return YsmDialog(); };
  }

  // Breaths per minute as the pacer plays them; app.bpm holds the same rate in hundredths, 750 for
  // 7.5.
  float PlayedRate() const { return app.pacer.Window().Timing().Rate(); }
  // The pattern the pacer plays: inhale percent, hold after the inhale, hold
  // after the exhale.
  std::tuple<float, int32_t, int32_t> Played() const {
    const auto& timing = app.pacer.Window().Timing();
    return {timing.InhalePercent(), timing.PauseAfterInhaleMs(), timing.PauseAfterExhaleMs()};
  }
  // Reads the dialog's own copy of the pattern, in the application's scale. It dereferences
  // openModesDlg unchecked, so call it only from a step that runs while Special Modes is open.
  std::tuple<int, int, int, int> ModesDialogValues() const {
    const CSpecialModesDlg& d = *app.openModesDlg;
    return {d.GetInhaleTenths(), d.GetExhaleTenths(), d.GetPauseInMs(), d.GetPauseExMs()};
  }
  // Returns the texts as stored, without parsing them, so the tests also pin the format: "5.0" and
  // "5" would differ. The prefix picks the set, "YSM_" reading YSM_Inhale, YSM_Exhale and the two
  // pauses.
  std::tuple<std::string, std::string, std::string, std::string> StoredSet(const std::string& prefix) const {
    return {SettingsValue((prefix + "Inhale").c_str()), SettingsValue((prefix + "Exhale").c_str()),
            SettingsValue((prefix + "PauseIn").c_str()), SettingsValue((prefix + "PauseEx").c_str())};
  }
  // Writes to the store alone. The running application and the pacer keep their values until
  // something loads the set.
  void StoreSet(const std::string& prefix, const char* in, const char* ex, const char* pauseIn,
                const char* pauseEx) {
    StoreSettingText((prefix + "Inhale").c_str(), in);
    StoreSettingText((prefix + "Exhale").c_str(), ex);
    StoreSettingText((prefix + "PauseIn").c_str(), pauseIn);
    StoreSettingText((prefix + "PauseEx").c_str(), pauseEx);
  }
};

using Pattern = std::tuple<float, int32_t, int32_t>;
using Set = std::tuple<std::string, std::string, std::string, std::string>;
// The plain pattern's stored form at the start of each test: equal halves and no pauses, the same
// as ModeSet{500, 500, 0, 0}.
const Set kPlainSet{"50", "50", "0.0", "0.0"};

// Change Rate.

TEST_F(BreathingFlowTest, ChangeRateCancelAfterAPreviewPutsTheKeptRateBackOnThePacer) {
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Rate(), [this](HWND dialog) {
    TypeInto(dialog, IDC_RATE_BOX, "10");
    Click(dialog, IDC_RATE_PREVIEW);
    EXPECT_FLOAT_EQ(PlayedRate(), 10.0f) << "the preview plays the rate tried";
    Click(dialog, IDCANCEL);
  });
  Run(command::kChangeRate, steps);
  // Cancel has to restore the pacer, the application and the record of what was last applied. Were
  // that record left at 1000, a later apply would compare against a rate that is not playing.
  EXPECT_FLOAT_EQ(PlayedRate(), 7.5f);
  EXPECT_EQ(app.bpm, 750);
  EXPECT_EQ(app.pacer.Applied().rate, 750);
  EXPECT_EQ(SettingsValue("Bpm"), "7.5");
  EXPECT_EQ(shows.Hides(), 2) << "the preview and the undoing";
}

TEST_F(BreathingFlowTest, ChangeRateOkWithoutAPreviewReachesThePacer) {
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Rate(), [](HWND dialog) {
    TypeInto(dialog, IDC_RATE_BOX, "10");
    Click(dialog, IDOK);
  });
  Run(command::kChangeRate, steps);
  EXPECT_FLOAT_EQ(PlayedRate(), 10.0f);
  // The pacer was never shown 10 before, so OK has to apply it, at the cost of one restart.
  EXPECT_EQ(shows.Hides(), 1);
  EXPECT_EQ(SettingsValue("Bpm"), "10.0");
}

TEST_F(BreathingFlowTest, ChangeRateOkAfterAPreviewRestartsThePacerOnce) {
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Rate(), [](HWND dialog) {
    TypeInto(dialog, IDC_RATE_BOX, "10");
    Click(dialog, IDC_RATE_PREVIEW);
    Click(dialog, IDOK);
  });
  Run(command::kChangeRate, steps);
  EXPECT_FLOAT_EQ(PlayedRate(), 10.0f);
  // The one restart is the preview's. OK finds 10 already playing and only stores it.
  EXPECT_EQ(shows.Hides(), 1);
  EXPECT_EQ(SettingsValue("Bpm"), "10.0");
}

TEST_F(BreathingFlowTest, ChangeRatePreviewThatRestartsLeavesTheFocusOnPreview) {
  DialogSteps steps;
  steps.Then(Rate(), [this](HWND dialog) {
    DragSlider(dialog, IDC_RATE_SLIDER, 1037);
    // Counting starts after the drag, so the single hide belongs to the click.
    const ShowCounter shows(PacerWindow());
    Click(dialog, IDC_RATE_PREVIEW);
    EXPECT_EQ(shows.Hides(), 1) << "the preview restarted the pacer";
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_RATE_PREVIEW));
    // If the restart had moved the focus into the rate box, leaving it here would run its leave
    // rule, which could move the slider.
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    EXPECT_EQ(SliderPosition(dialog, IDC_RATE_SLIDER), 1037) << "no box was left";
    Click(dialog, IDCANCEL);
  });
  Run(command::kChangeRate, steps);
}

TEST_F(BreathingFlowTest, ChangeRateChosenWhileItIsOpenBringsTheOpenOneForwardAndItsPreviewStillReadsIt) {
  DialogSteps steps;
  steps.Then(Rate(), [this](HWND dialog) {
    // Kept to compare after the second command: a second dialog would replace the pointer.
    CChangeRateDlg* const first = app.openRateDlg;
    // As the tray menu sends it over the open dialog.
    SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command::kChangeRate, 0), 0);
    EXPECT_EQ(app.openRateDlg, first);
    EXPECT_EQ(OpenDialogsTitled("Change Rate"), 1);
    EXPECT_EQ(GetForegroundWindow(), dialog);
    // Shows that openRateDlg still leads to this dialog: had the second command cleared it, the
    // preview would play the application's 7.5 and not the 10 typed here.
    TypeInto(dialog, IDC_RATE_BOX, "10");
    Click(dialog, IDC_RATE_PREVIEW);
    EXPECT_FLOAT_EQ(PlayedRate(), 10.0f);
    Click(dialog, IDCANCEL);
  });
  Run(command::kChangeRate, steps);
  EXPECT_FLOAT_EQ(PlayedRate(), 7.5f) << "the closing apply undid the preview";
  // It must be null again, or a later preview command would read a dialog that is gone.
  EXPECT_EQ(app.openRateDlg, nullptr);
}

// Special Modes.

TEST_F(BreathingFlowTest, SpecialModesExtraCalmingThenCancelReturnsToTheEarlierPatternAndWritesNothing) {
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Modes(), [this](HWND dialog) {
    Click(dialog, IDC_MODES_EXTRA_CALMING);
    // The dialog and the pacer must agree as soon as the mode button is clicked: 300 tenths is 30
    // percent.
    EXPECT_EQ(ModesDialogValues(), std::make_tuple(300, 700, 5000, 0));
    EXPECT_EQ(Played(), Pattern(30.0f, 5000, 0));
    Click(dialog, IDCANCEL);
  });
  Run(command::kSpecialModes, steps);
  EXPECT_EQ(app.Pattern(), (ModeSet{500, 500, 0, 0}));
  EXPECT_EQ(Played(), Pattern(50.0f, 0, 0));
  EXPECT_EQ(StoredSet(""), kPlainSet);
  // One restart for the mode button and one for Cancel going back to 50 percent.
  EXPECT_EQ(shows.Hides(), 2);
}

TEST_F(BreathingFlowTest, SpecialModesMoreCalmingExtraCalmingOkStoresTheLastTriedWithThePacerSettings) {
  app.opacity = 330;  // so that the pacer's settings file shows it was written
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Modes(), [this](HWND dialog) {
    Click(dialog, IDC_MODES_MORE_CALMING);
    // Each mode button plays its set at once, without a Preview, so the two clicks make the two
    // restarts counted below.
    EXPECT_EQ(Played(), Pattern(40.0f, 0, 0));
    Click(dialog, IDC_MODES_EXTRA_CALMING);
    Click(dialog, IDOK);
  });
  Run(command::kSpecialModes, steps);
  EXPECT_EQ(StoredSet(""), Set("30", "70", "5.0", "0.0"));
  EXPECT_EQ(app.Pattern(), (ModeSet{300, 700, 5000, 0}));
  EXPECT_EQ(Played(), Pattern(30.0f, 5000, 0));
  EXPECT_EQ(shows.Hides(), 2) << "OK applies nothing more";
  EXPECT_EQ(PacerSetting(app.pacerIniPath, "Opacity"), "33");
}

TEST_F(BreathingFlowTest, SpecialModesOkWithoutAButtonStoresThePatternInForceAgain) {
  // Changes the store behind the running application, which still plays 50. If OK wrote nothing,
  // the 45 would still be there at the end.
  StoreSettingText("Inhale", "45");
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Modes(), [](HWND dialog) { Click(dialog, IDOK); });
  Run(command::kSpecialModes, steps);
  EXPECT_EQ(StoredSet(""), kPlainSet);
  // The pattern stored is the one already playing, so nothing restarts.
  EXPECT_EQ(shows.Hides(), 0);
}

TEST_F(BreathingFlowTest, EachModeButtonLoadsItsOwnSetIntoTheOpenDialog) {
  // No two sets share an inhale or a pair of pauses, so a button that loaded a neighbour's set, or
  // swapped the two pauses, would fail its check.
  StoreSet("MC_", "41", "59", "0.1", "0.2");
  StoreSet("EC_", "32", "68", "3.0", "0.4");
  StoreSet("YSM_", "45", "55", "1.5", "0.5");
  StoreSet("RM_", "55", "45", "0.0", "2.0");
  DialogSteps steps;
  steps.Then(Modes(), [this](HWND dialog) {
    Click(dialog, IDC_MODES_MORE_CALMING);
    EXPECT_EQ(ModesDialogValues(), std::make_tuple(410, 590, 100, 200));
    Click(dialog, IDC_MODES_EXTRA_CALMING);
    EXPECT_EQ(ModesDialogValues(), std::make_tuple(320, 680, 3000, 400));
    Click(dialog, IDC_MODES_YOUR_SPECIAL_MODE);
    EXPECT_EQ(ModesDialogValues(), std::make_tuple(450, 550, 1500, 500));
    EXPECT_EQ(Played(), Pattern(45.0f, 1500, 500));
    Click(dialog, IDC_MODES_REMOVE_MODE);
    EXPECT_EQ(ModesDialogValues(), std::make_tuple(550, 450, 0, 2000));
    EXPECT_EQ(Played(), Pattern(55.0f, 0, 2000));
    Click(dialog, IDCANCEL);
  });
  Run(command::kSpecialModes, steps);
  // Cancel goes back to the pattern from before the dialog opened, not to the set loaded before
  // the last one.
  EXPECT_EQ(Played(), Pattern(50.0f, 0, 0));
}

TEST_F(BreathingFlowTest, SpecialModesChosenWhileItIsOpenBringsTheOpenOneForward) {
  DialogSteps steps;
  steps.Then(Modes(), [this](HWND) {
    // Compared with the pointer after the command, and used to close the dialog that was open
    // first.
    CSpecialModesDlg* const first = app.openModesDlg;
    SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command::kSpecialModes, 0), 0);
    EXPECT_EQ(app.openModesDlg, first);
    EXPECT_EQ(OpenDialogsTitled("Special Modes"), 1);
    Click(first->GetSafeHwnd(), IDCANCEL);
  });
  Run(command::kSpecialModes, steps);
}

// Your Special Mode.

TEST_F(BreathingFlowTest, ClickHereThenOkSavesTheUserModeAndCancelInSpecialModesReturnsThePlainPattern) {
  DialogSteps steps;
  // The two steps nest: the click below opens Your Special Mode, whose step runs to its end before
  // the click returns, and only then do the checks after it run.
  steps.Then(Modes(), [this](HWND dialog) {
    // Returns once Your Special Mode has closed.
    Click(dialog, IDC_MODES_CLICK_HERE);
    EXPECT_EQ(ModesDialogValues(), std::make_tuple(350, 650, 2500, 0)) << "the user's mode written back";
    EXPECT_EQ(Played(), Pattern(35.0f, 2500, 0));
    Click(dialog, IDCANCEL);
  });
  steps.Then(Ysm(), [this](HWND dialog) {
    EXPECT_FALSE(IsWindowEnabled(ModesDialog())) << "Special Modes waits under it";
    // Only the inhale is typed. The exhale follows as the rest of 100, which is why 65 is expected
    // in the store and 650 in Special Modes.
    TypeInto(dialog, IDC_YSM_INHALE_BOX, "35");
    TypeInto(dialog, IDC_YSM_PAUSE_IN_BOX, "2.5");
    Click(dialog, IDOK);
  });
  Run(command::kSpecialModes, steps);
  // OK in the inner dialog stored the user's mode for good. Cancel in Special Modes takes back
  // only the pattern in force.
  EXPECT_EQ(StoredSet("YSM_"), Set("35", "65", "2.5", "0.0"));
  EXPECT_EQ(StoredSet(""), kPlainSet);
  EXPECT_EQ(app.Pattern(), (ModeSet{500, 500, 0, 0}));
  EXPECT_EQ(Played(), Pattern(50.0f, 0, 0));
}

TEST_F(BreathingFlowTest, ClickHereThenCancelLeavesSpecialModesWithTheStoredUserMode) {
  StoreSet("YSM_", "45", "55", "1.0", "0.0");
  DialogSteps steps;
  steps.Then(Modes(), [this](HWND dialog) {
    Click(dialog, IDC_MODES_CLICK_HERE);
    // The 30 percent tried in the inner dialog must not leak out: after its Cancel, Special Modes
    // holds the stored 45.
    EXPECT_EQ(ModesDialogValues(), std::make_tuple(450, 550, 1000, 0));
    EXPECT_EQ(Played(), Pattern(45.0f, 1000, 0));
    Click(dialog, IDOK);
  });
  steps.Then(Ysm(), [](HWND dialog) {
    EXPECT_EQ(ItemText(dialog, IDC_YSM_INHALE_BOX), "45");
    TypeInto(dialog, IDC_YSM_INHALE_BOX, "30");
    Click(dialog, IDC_YSM_PREVIEW);
    Click(dialog, IDCANCEL);
  });
  Run(command::kSpecialModes, steps);
  EXPECT_EQ(StoredSet("YSM_"), Set("45", "55", "1.0", "0.0"));
  // Here OK makes the user's mode the plain pattern, so both sets end up alike.
  EXPECT_EQ(StoredSet(""), Set("45", "55", "1.0", "0.0")) << "Special Modes' OK stored the user's mode";
}

TEST_F(BreathingFlowTest, YourSpecialModeCancelAfterAPreviewPutsTheStoredUserModeBackOnThePacer) {
  StoreSet("YSM_", "45", "55", "1.0", "0.0");
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Ysm(), [this](HWND dialog) {
    // Opening the dialog from the menu applies the user's mode before anything is clicked,
    // replacing the plain 50 percent; this is the first of the three restarts.
    EXPECT_EQ(Played(), Pattern(45.0f, 1000, 0)) << "the stored user mode plays as the dialog opens";
    TypeInto(dialog, IDC_YSM_INHALE_BOX, "30");
    Click(dialog, IDC_YSM_PREVIEW);
    EXPECT_EQ(Played(), Pattern(30.0f, 1000, 0));
    Click(dialog, IDCANCEL);
  });
  Run(command::kYourSpecialMode, steps);
  // Cancel undoes the preview but not the load: it returns to the user's 45 percent, not to the
  // plain pattern's 50.
  EXPECT_EQ(Played(), Pattern(45.0f, 1000, 0));
  EXPECT_EQ(app.Pattern(), (ModeSet{450, 550, 1000, 0}));
  EXPECT_EQ(StoredSet("YSM_"), Set("45", "55", "1.0", "0.0"));
  EXPECT_EQ(StoredSet(""), kPlainSet) << "the plain pattern is not written here";
  EXPECT_EQ(shows.Hides(), 3) << "the load, the preview and the undoing";
}

TEST_F(BreathingFlowTest, YourSpecialModeOkWithoutAPreviewReachesThePacer) {
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Ysm(), [](HWND dialog) {
    TypeInto(dialog, IDC_YSM_INHALE_BOX, "30");
    Click(dialog, IDOK);
  });
  Run(command::kYourSpecialMode, steps);
  EXPECT_EQ(Played(), Pattern(30.0f, 0, 0));
  // Unlike in the Cancel test, no different user mode was stored first, so opening the dialog
  // restarts nothing and the one hide is OK's.
  EXPECT_EQ(shows.Hides(), 1);
  EXPECT_EQ(StoredSet("YSM_"), Set("30", "70", "0.0", "0.0"));
}

TEST_F(BreathingFlowTest, YourSpecialModeOkAfterAPreviewRestartsThePacerOnce) {
  const ShowCounter shows(PacerWindow());
  DialogSteps steps;
  steps.Then(Ysm(), [](HWND dialog) {
    TypeInto(dialog, IDC_YSM_INHALE_BOX, "30");
    Click(dialog, IDC_YSM_PREVIEW);
    Click(dialog, IDOK);
  });
  Run(command::kYourSpecialMode, steps);
  EXPECT_EQ(Played(), Pattern(30.0f, 0, 0));
  // OK finds the previewed pattern already playing, so it adds no second restart.
  EXPECT_EQ(shows.Hides(), 1);
}

TEST_F(BreathingFlowTest,
       YourSpecialModePreviewThatRestartsLeavesTheFocusOnPreviewAndTheSliderWhereItWasPut) {
  DialogSteps steps;
  steps.Then(Ysm(), [this](HWND dialog) {
    DragSlider(dialog, IDC_YSM_SLIDER, 637);
    // Created only now, so that a restart on opening the dialog could not be counted as the
    // preview's.
    const ShowCounter shows(PacerWindow());
    Click(dialog, IDC_YSM_PREVIEW);
    EXPECT_EQ(shows.Hides(), 1) << "the preview restarted the pacer";
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_YSM_PREVIEW));
    // Moves the focus on, as leaving a box is what could rewrite the slider's position.
    SetFocus(GetDlgItem(dialog, IDOK));
    EXPECT_EQ(SliderPosition(dialog, IDC_YSM_SLIDER), 637) << "no box was left";
    Click(dialog, IDCANCEL);
  });
  Run(command::kYourSpecialMode, steps);
}

TEST_F(BreathingFlowTest,
       YourSpecialModeEnterStoresWhatTheBoxesShowAfterTheirLeaveRulesAndEscapeStoresNothing) {
  StoreSet("YSM_", "45", "55", "1.0", "0.0");
  struct Case {
    WPARAM key;
    Set stored;
  };
  // Escape goes first because both cases share one store: it has to find the set as stored above,
  // and Enter then replaces it. With Enter, 35 gives an exhale of 65 and the pause of 12 ends as
  // 10.0.
  const Case cases[] = {
      {VK_ESCAPE, Set("45", "55", "1.0", "0.0")},
      {VK_RETURN, Set("35", "65", "10.0", "0.0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key == VK_RETURN ? "Enter" : "Escape");
    DialogSteps steps;
    steps.Then(Ysm(), [key = c.key](HWND dialog) {
      TypeInto(dialog, IDC_YSM_INHALE_BOX, "35");
      // Above the longest pause: its leave rule clamps it as the dialog closes.
      TypeInto(dialog, IDC_YSM_PAUSE_IN_BOX, "12");
      PressKeyIn(dialog, IDC_YSM_PAUSE_IN_BOX, key);
    });
    Run(command::kYourSpecialMode, steps);
    EXPECT_EQ(StoredSet("YSM_"), c.stored);
  }
}

TEST_F(BreathingFlowTest, SpecialModesEnterStoresTheModeTriedAndEscapeStoresNothing) {
  struct Case {
    WPARAM key;
    int focused;  // a push button with the focus is the one Enter presses
    Set stored;
  };
  // The Enter case reads the MC_ set while the table is built, before a dialog has run, and so
  // expects whatever More Calming holds. Escape again goes first, since it must find the plain
  // pattern still in place.
  const Case cases[] = {
      {VK_ESCAPE, IDC_MODES_MORE_CALMING, kPlainSet},
      {VK_RETURN, IDOK, StoredSet("MC_")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key == VK_RETURN ? "Enter" : "Escape");
    DialogSteps steps;
    steps.Then(Modes(), [&c](HWND dialog) {
      Click(dialog, IDC_MODES_MORE_CALMING);
      // The mode button keeps the focus in the Escape case, while Enter needs it on OK: on More
      // Calming it would press that button again and leave the dialog open.
      PressKeyIn(dialog, c.focused, c.key);
    });
    Run(command::kSpecialModes, steps);
    EXPECT_EQ(StoredSet(""), c.stored);
  }
}

TEST_F(BreathingFlowTest, PreviewsWithoutAnOpenDialogPlayTheApplicationsOwnValues) {
  // Changes only the application's values, so the pacer still plays the old ones until the two
  // commands below arrive. With no dialog open they take 1000 as 10 breaths and 300 as 30 percent.
  app.bpm = 1000;
  app.SetPattern({300, 700, 2000, 0});
  SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command::kPreviewRate, 0), 0);
  SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command::kPreviewPattern, 0), 0);
  EXPECT_FLOAT_EQ(PlayedRate(), 10.0f);
  EXPECT_EQ(Played(), Pattern(30.0f, 2000, 0));
}

}  // namespace
