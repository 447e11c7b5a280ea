/*
 * Checks how changed settings reach a pacer that is already playing. The Apply methods hand a
 * value over only when it differs from the last one handed over, which Applied() records, and a
 * change of rate, pattern or appearance restarts the pacer; ShowCounter sees a restart as a hide
 * of the window. While the pacer is stopped the Apply methods do nothing, and the next start hands
 * over and records what the application holds. Results are read from the window's timing, size and
 * place and from the screen's pixels.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <utility>

#include "CommandIds.h"
#include "PacerTestSupport.h"
#include "Scoped.h"
#include "TestWindows.h"

namespace {

// A pacer playing from a first start, with the store's first-run pattern.
class PacerApplyTest : public PacerAppTest {
 protected:
  // The tests count from the first run's values: rate 750 (7.5 breaths a minute), pattern 500 and
  // 500 with no pauses, opacity 500 (50 %) and scales of 100 %.
  void SetUp() override {
    pacers.AddPacer("long blue bar.aad");
    StartUp();
    ASSERT_TRUE(PacerIsVisible());
  }
  int RedOnScreen() const {
    RECT rect = {};
    GetWindowRect(PacerWindow(), &rect);
    // Reads the screen and not the window's own content, because the constant alpha takes effect
    // only when the window is blended onto the screen.
    const fw::ScopedGetDC screen(nullptr);
    return GetRValue(GetPixel(screen.Get(), rect.left + 1, rect.top + 1));
  }
  // The red the screen shows once the display has taken the window's new
  // content, which it does while messages are handled; red is then wanted.
  int RedOnScreenOnceItIs(int wanted) const {
    // Gives up after two seconds and answers the last red seen, so that a failed expectation
    // prints the real value.
    const ULONGLONG deadline = GetTickCount64() + 2000;
    int red = RedOnScreen();
    while (red != wanted && GetTickCount64() < deadline) {
      DispatchWaitingMessages();
      Sleep(20);
      red = RedOnScreen();
    }
    return red;
  }
  SIZE WindowSize() const {
    RECT rect = {};
    GetWindowRect(PacerWindow(), &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
  }
};

TEST_F(PacerApplyTest, ARateChangeRestartsThePacerWhereItWas) {
  // Moves off the first frame, so that a restart from the beginning would be noticed.
  for (int i = 0; i < 3; ++i) Tick();
  const int position = app.pacer.Animation().FramePosition();
  const ShowCounter shows(PacerWindow());

  app.ApplyRate(1000);

  EXPECT_EQ(shows.Hides(), 1);
  EXPECT_EQ(app.pacer.Animation().FramePosition(), position);
  EXPECT_FLOAT_EQ(app.pacer.Window().Timing().Rate(), 10.0f);
  EXPECT_EQ(app.pacer.Applied().rate, 1000);
  EXPECT_TRUE(PacerIsVisible());
}

TEST_F(PacerApplyTest, AppliesOfTheValuesAlreadyPlayingLeaveThePacerAlone) {
  // One tick less than there are frames takes the pacer to the hold after the inhale, a phase it
  // enters even though the pause there is 0.
  for (uint32_t i = 1; i < PacerTestFolder::kFrames; ++i) Tick();
  ASSERT_EQ(app.pacer.Window().Phase(), PhaseState::kHoldAfterInhale);
  const ShowCounter shows(PacerWindow());

  app.ApplyRate(750);
  app.ApplyPattern(500, 500, 0, 0);
  app.ApplyAppearance(500, 100, 100);

  EXPECT_EQ(shows.Hides(), 0);
  EXPECT_EQ(app.pacer.Window().Phase(), PhaseState::kHoldAfterInhale);
}

struct ApplyCase {
  // Also becomes the test's name, with the spaces replaced.
  const char* change;
  std::function<void(CHalcyraApp&)> apply;
  // The hides expected, counted from the first run's values that SetUp leaves playing.
  int restarts;
};

class PacerApplyCaseTest : public PacerApplyTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(PacerApplyCaseTest, EachChangedValueRestartsThePacerOnce) {
  const ShowCounter shows(PacerWindow());
  GetParam().apply(app);
  EXPECT_EQ(shows.Hides(), GetParam().restarts);
  EXPECT_TRUE(PacerIsVisible());
}

// A case changes its values against 750, the pattern 500, 500, 0, 0 and the appearance 500, 100,
// 100; the numbers it repeats are the ones that must cause no restart.
INSTANTIATE_TEST_SUITE_P(
    Cases, PacerApplyCaseTest,
    ::testing::Values(ApplyCase{"rate", [](CHalcyraApp& a) { a.ApplyRate(600); }, 1},
                      // The exhale's share is not handed over, yet its change still restarts.
                      ApplyCase{"exhale alone", [](CHalcyraApp& a) { a.ApplyPattern(500, 400, 0, 0); }, 1},
                      ApplyCase{"pause", [](CHalcyraApp& a) { a.ApplyPattern(500, 500, 0, 1000); }, 1},
                      ApplyCase{"opacity", [](CHalcyraApp& a) { a.ApplyAppearance(200, 100, 100); }, 1},
                      ApplyCase{"scale", [](CHalcyraApp& a) { a.ApplyAppearance(500, 100, 150); }, 1},
                      // Opacity first, then the scale.
                      ApplyCase{"opacity and scale", [](CHalcyraApp& a) { a.ApplyAppearance(200, 150, 150); },
                                2}),
    [](const ::testing::TestParamInfo<ApplyCase>& param) {
      // GoogleTest accepts letters, digits and underscores in a parameter's name, so "exhale
      // alone" has to become "exhale_alone".
      std::string name = param.param.change;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST_F(PacerApplyTest, APatternReachesThePacerWithThePauseAfterTheExhaleFirst) {
  // The two pauses differ so that a swap on the way to the window would show: 5000 belongs after
  // the inhale and 2000 after the exhale.
  app.ApplyPattern(300, 700, 5000, 2000);

  EXPECT_FLOAT_EQ(app.pacer.Window().Timing().InhalePercent(), 30.0f);
  EXPECT_EQ(app.pacer.Window().Timing().PauseAfterInhaleMs(), 5000);
  EXPECT_EQ(app.pacer.Window().Timing().PauseAfterExhaleMs(), 2000);
  EXPECT_EQ(app.pacer.Applied().pattern.inhale, 300);
  EXPECT_EQ(app.pacer.Applied().pattern.exhale, 700);
  EXPECT_EQ(app.pacer.Applied().pattern.pauseIn, 5000);
  EXPECT_EQ(app.pacer.Applied().pattern.pauseEx, 2000);
}

TEST_F(PacerApplyTest, OpacityReachesTheWindowAsItsConstantAlpha) {
  // Over the black screen of the test display, the pacer's full red shows as
  // red times alpha / 255: the alpha itself.
  EXPECT_EQ(RedOnScreenOnceItIs(127), 127);  // the first start's 50 %
  // Opacity counts in tenths of a percent: 200 is 20 % of 255, which is 51, and the 500 above
  // gives 127.5, cut to 127.
  for (const auto& [opacity, alpha] : {std::pair{1000, 255}, std::pair{200, 51}, std::pair{0, 0}}) {
    app.ApplyAppearance(opacity, 100, 100);
    EXPECT_EQ(RedOnScreenOnceItIs(alpha), alpha) << opacity;
  }
}

TEST_F(PacerApplyTest, AScaleChangeResizesTheWindowAtOnce) {
  const SIZE natural = WindowSize();
  // No tick follows before the size is read, so the apply itself has to resize the window.
  app.ApplyAppearance(500, 200, 300);
  EXPECT_EQ(WindowSize().cx, natural.cx * 2);
  EXPECT_EQ(WindowSize().cy, natural.cy * 3);
}

TEST_F(PacerApplyTest, ARateWithoutTimingPlaysTheDefaultRate) {
  // A rate of 0 gives no length for a breath. The default of 7.5 stands in, and the frame interval
  // stays above zero.
  app.ApplyRate(0);
  EXPECT_FLOAT_EQ(app.pacer.Window().Timing().Rate(), 7.5f);
  EXPECT_GT(app.pacer.Window().Timing().InhaleFrameUs(), 0);
}

TEST_F(PacerApplyTest, WhileStoppedAppliesChangeNothing) {
  app.StopPacer();
  app.ApplyRate(1000);
  app.ApplyPattern(300, 700, 5000, 0);
  app.ApplyAppearance(200, 150, 150);

  // The record still shows what the first start handed over; had it taken the new values, applying
  // them again later would seem needless.
  EXPECT_EQ(app.pacer.Applied().rate, 750);
  EXPECT_EQ(app.pacer.Applied().pattern.inhale, 500);
  EXPECT_EQ(app.pacer.Applied().opacity, 500);
  EXPECT_EQ(app.pacer.Applied().scaleX, 100);
  EXPECT_FALSE(PacerIsVisible());
}

// A rate confirmed while the pacer was stopped plays from the next start; the
// start records it as handed over, so trying the old rate again applies it.
TEST_F(PacerApplyTest, AStartRecordsWhatItHandsOverSoThatTheOldValuesApplyAgain) {
  app.StopPacer();
  // Set directly on the application, without an Apply, which would do nothing while the pacer is
  // stopped.
  app.bpm = 1000;
  app.opacity = 800;
  app.StartPacer();
  ASSERT_FLOAT_EQ(app.pacer.Window().Timing().Rate(), 10.0f);
  EXPECT_EQ(app.pacer.Applied().rate, 1000);
  EXPECT_EQ(app.pacer.Applied().opacity, 800);

  // 750 is what played before the stop. If the start had not recorded 1000, this would look like
  // no change and be skipped.
  app.ApplyRate(750);
  app.ApplyAppearance(500, app.scaleX, app.scaleY);

  EXPECT_FLOAT_EQ(app.pacer.Window().Timing().Rate(), 7.5f);
  EXPECT_EQ(app.pacer.Applied().opacity, 500);
}

TEST_F(PacerApplyTest, LoadingAModeSetMakesItThePatternAndPlaysIt) {
  // An empty value reads as the default, so the MC_ set below gives an exhale of 500 and does not
  // keep the 700 of the EC_ set.
  StoreSettingText("MC_Exhale", "");
  const ShowCounter shows(PacerWindow());

  app.LoadModeSet("EC_");
  EXPECT_EQ(app.inhale, 300);
  EXPECT_EQ(app.exhale, 700);
  EXPECT_EQ(app.pauseIn, 5000);
  EXPECT_EQ(app.pauseEx, 0);
  EXPECT_FLOAT_EQ(app.pacer.Window().Timing().InhalePercent(), 30.0f);
  EXPECT_EQ(app.pacer.Window().Timing().PauseAfterInhaleMs(), 5000);
  // Several values of the pattern changed, yet the set is applied as one change with one restart.
  EXPECT_EQ(shows.Hides(), 1);

  app.LoadModeSet("MC_");
  EXPECT_EQ(app.inhale, 400);
  EXPECT_EQ(app.exhale, 500);
  EXPECT_EQ(app.pauseIn, 0);
  EXPECT_EQ(shows.Hides(), 2);
}

TEST_F(PacerApplyTest, AModeSetFromAStoreThatCannotBeOpenedKeepsThePatternPlaying) {
  // Without its key the store cannot be opened; the pattern in use then stays, and nothing is
  // restarted.
  DeleteSettingsKey();
  const ShowCounter shows(PacerWindow());

  app.LoadModeSet("MC_");

  EXPECT_EQ(app.inhale, 500);
  EXPECT_EQ(app.exhale, 500);
  EXPECT_EQ(shows.Hides(), 0);
}

TEST_F(PacerApplyTest, ARestartAndAPreviewKeepADraggedPlace) {
  // Moved as a drag moves it: the window takes the place as its percentages.
  SetWindowPos(PacerWindow(), nullptr, 300, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const auto place = [this] {
    RECT rect = {};
    GetWindowRect(PacerWindow(), &rect);
    return std::pair{rect.left, rect.top};
  };
  ASSERT_EQ(place(), std::pair(300L, 400L));

  app.ApplyRate(1000);
  EXPECT_EQ(place(), std::pair(300L, 400L)) << "a restart";
  // A tick is checked as well, because the restart's place has to hold when the window next draws.
  Tick();
  EXPECT_EQ(place(), std::pair(300L, 400L)) << "its next tick";

  // The preview command applies what the application's fields hold, so the new opacity is set
  // there first.
  app.opacity = 200;
  EXPECT_TRUE(app.OnCommand(command::kPreviewAppearance));
  EXPECT_EQ(app.pacer.Applied().opacity, 200);
  EXPECT_EQ(place(), std::pair(300L, 400L)) << "a preview";
  EXPECT_EQ(app.posX, 50) << "a drag is not stored";
}

}  // namespace
