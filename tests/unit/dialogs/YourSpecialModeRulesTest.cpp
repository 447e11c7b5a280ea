/*
 * Checks the breathing pattern dialog: two shares held in tenths of a percent that complement each
 * other, and two independent pauses held in milliseconds. Writing one share box runs its change
 * rule before the write returns, and that rule may write the other, so the tests also watch that
 * this exchange ends. Typed values may stand outside the limits until the box is left, except
 * gross shares, which are corrected at once. Shares end within 20 to 80 percent and pauses within
 * 0 to 10 seconds.
 */
#include "breathing/YourSpecialModeRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Behaves as the dialog's controls do: writing a box runs its change rule
// before the write returns, and the slider keeps to its range without
// notifying anyone when it is moved.
class FakePatternControls : public CPatternControls {
 public:
  std::array<std::string, 4> boxes;
  std::int32_t slider = 0;
  std::vector<std::pair<PatternBox, std::string>> writes;
  CYourSpecialModeRules* rules = nullptr;
  int depth = 0;
  // The greatest depth reached since a test last reset it; unlike depth, it does not go down when
  // the writes return.
  int deepest = 0;

  std::string& Box(PatternBox box) { return boxes[static_cast<size_t>(box)]; }
  std::string BoxText(PatternBox box) const override { return boxes[static_cast<size_t>(box)]; }
  void SetBoxText(PatternBox box, const std::string& text) override {
    Box(box) = text;
    writes.emplace_back(box, text);
    ++depth;
    deepest = std::max(deepest, depth);
    // A rule that never stopped would recurse without end; fail instead.
    ASSERT_LT(depth, 8) << "the change rules do not stop by themselves";
    rules->OnBoxTextChanged(box);
    --depth;
  }
  std::int32_t SliderPosition() const override { return slider; }
  void MoveSlider(std::int32_t position) override {
    // Keeps the position between the least and the most share, 200 and 800, whatever the rules ask
    // for.
    slider = std::clamp(position, CYourSpecialModeRules::kLeastShare, CYourSpecialModeRules::kMostShare);
  }
};

class YourSpecialModeRulesTest : public ::testing::Test {
 protected:
  YourSpecialModeRulesTest() { controls.rules = &rules; }

  // Sets the four values before FillControls shows them, then forgets the writes this caused.
  // Filling truncates shares and rounds pauses, so the rules may hold other numbers afterwards.
  void Open(std::int32_t inhale, std::int32_t exhale, std::int32_t pauseIn, std::int32_t pauseEx) {
    rules.SetInhaleTenths(inhale);
    rules.SetExhaleTenths(exhale);
    rules.SetPauseInMs(pauseIn);
    rules.SetPauseExMs(pauseEx);
    rules.FillControls();
    controls.writes.clear();
  }
  // The user's edit: the text changes, then the box reports it.
  void Type(PatternBox box, const std::string& text) {
    controls.Box(box) = text;
    rules.OnBoxTextChanged(box);
  }
  void Slide(std::int32_t position) {
    controls.slider = position;
    rules.OnSliderMoved();
  }
  std::string Shown(PatternBox box) { return controls.Box(box); }

  FakePatternControls controls;
  // Built from controls, so it must stay declared after it.
  CYourSpecialModeRules rules{controls};
};

using enum PatternBox;

TEST_F(YourSpecialModeRulesTest, OpeningShowsTheSharesAsWholePercentsAndThePausesInSeconds) {
  Open(400, 600, 0, 5000);
  EXPECT_EQ(Shown(kInhale), "40");
  EXPECT_EQ(Shown(kExhale), "60");
  EXPECT_EQ(Shown(kPauseIn), "0.0");
  EXPECT_EQ(Shown(kPauseEx), "5.0");
  EXPECT_EQ(controls.slider, 400);
}

TEST_F(YourSpecialModeRulesTest, OpeningWithSharesThatDoNotAddUpMakesTheExhaleTheComplement) {
  // 400 and 700 make 1100 tenths instead of 1000. The inhale is kept and the exhale becomes 1000
  // less 400, which is 600.
  Open(400, 700, 0, 0);
  EXPECT_EQ(Shown(kInhale), "40");
  EXPECT_EQ(Shown(kExhale), "60");
  EXPECT_EQ(rules.GetInhaleTenths(), 400);
  EXPECT_EQ(rules.GetExhaleTenths(), 600);
}

TEST_F(YourSpecialModeRulesTest, OpeningRoundsThePausesToTheTenthShown) {
  // 1234 milliseconds show as 1.2 seconds, and the pause held then follows the text and becomes
  // 1200.
  Open(500, 500, 1234, 1250);
  EXPECT_EQ(Shown(kPauseIn), "1.2");
  EXPECT_EQ(rules.GetPauseInMs(), 1200);
  // The single-precision 0.001 makes 1250 milliseconds 1.25000006.
  EXPECT_EQ(Shown(kPauseEx), "1.3");
  EXPECT_EQ(rules.GetPauseExMs(), 1300);
}

TEST_F(YourSpecialModeRulesTest, OpeningWithAShareInTenthsTruncatesItToWholePercent) {
  // 537 is cut to 53 percent, not rounded to 54, and the exhale is what remains of 100, so 47 and
  // not the 46 that 463 would give.
  Open(537, 463, 0, 0);
  EXPECT_EQ(rules.GetInhaleTenths(), 530);
  EXPECT_EQ(rules.GetExhaleTenths(), 470);
  EXPECT_EQ(controls.slider, 530);
}

TEST_F(YourSpecialModeRulesTest, MovingTheSliderShowsWholePercentsAddingUpAndLeavesTheSliderWhereItWasPut) {
  Open(500, 500, 0, 0);
  // The inhale held becomes 530, but the slider is not set back to it, so it does not jump under
  // the user's hand.
  Slide(537);
  EXPECT_EQ(Shown(kInhale), "53");
  EXPECT_EQ(Shown(kExhale), "47");
  EXPECT_EQ(rules.GetInhaleTenths(), 530);
  EXPECT_EQ(rules.GetExhaleTenths(), 470);
  EXPECT_EQ(controls.slider, 537);
}

TEST_F(YourSpecialModeRulesTest, APartialInhaleStandsWhileTypingAndIsClampedWhenTheBoxIsLeft) {
  Open(500, 500, 0, 0);
  // A 5 may be the first digit of 50, so it stands although it is below 20, and the exhale shows
  // 95, beyond its own limit, in the meantime.
  Type(kInhale, "5");
  EXPECT_EQ(Shown(kInhale), "5");
  EXPECT_EQ(Shown(kExhale), "95");
  EXPECT_EQ(rules.GetInhaleTenths(), 50);
  EXPECT_EQ(controls.slider, 500) << "typing does not move the slider";

  // Clamps the inhale from 5 to 20, which makes the exhale 80, and only now brings the slider
  // along.
  rules.OnBoxLeft(kInhale);
  EXPECT_EQ(Shown(kInhale), "20");
  EXPECT_EQ(Shown(kExhale), "80");
  EXPECT_EQ(rules.GetInhaleTenths(), 200);
  EXPECT_EQ(rules.GetExhaleTenths(), 800);
  EXPECT_EQ(controls.slider, 200);
}

TEST_F(YourSpecialModeRulesTest, AnInhaleAboveTheLimitStandsWhileTypingAndBecomesTheLimitWhenLeft) {
  Open(500, 500, 0, 0);
  Type(kInhale, "85");
  EXPECT_EQ(Shown(kInhale), "85");
  EXPECT_EQ(Shown(kExhale), "15");
  rules.OnBoxLeft(kInhale);
  EXPECT_EQ(Shown(kInhale), "80");
  EXPECT_EQ(Shown(kExhale), "20");
  EXPECT_EQ(rules.GetInhaleTenths(), 800);
  EXPECT_EQ(rules.GetExhaleTenths(), 200);
}

TEST_F(YourSpecialModeRulesTest, GrossSharesAreCorrectedAtOnce) {
  Open(500, 500, 0, 0);
  // No valid share starts with a minus, so -3 becomes 20 without waiting for the box to be left.
  Type(kInhale, "-3");
  EXPECT_EQ(Shown(kInhale), "20");
  EXPECT_EQ(Shown(kExhale), "80");
  EXPECT_EQ(rules.GetInhaleTenths(), 200);

  // 900 is corrected while typing, whereas the 85 in the test above is allowed to stand.
  Type(kInhale, "900");
  EXPECT_EQ(Shown(kInhale), "80");
  EXPECT_EQ(Shown(kExhale), "20");
  EXPECT_EQ(rules.GetInhaleTenths(), 800);

  Type(kExhale, "-1");
  EXPECT_EQ(Shown(kExhale), "20");
  EXPECT_EQ(Shown(kInhale), "80");
}

TEST_F(YourSpecialModeRulesTest, TypingTheExhaleSetsTheInhaleButNotTheSlider) {
  Open(500, 500, 0, 0);
  Type(kExhale, "65");
  EXPECT_EQ(Shown(kInhale), "35");
  EXPECT_EQ(rules.GetInhaleTenths(), 350);
  EXPECT_EQ(rules.GetExhaleTenths(), 650);
  EXPECT_EQ(controls.slider, 500);
  // The inhale is 35 percent by now, so the slider's 500 no longer matches it; only leaving the
  // inhale box is seen to move the slider.
  rules.OnBoxLeft(kExhale);
  EXPECT_EQ(controls.slider, 500) << "leaving the exhale box does not move the slider either";
}

TEST_F(YourSpecialModeRulesTest, LeavingTheExhaleBoxClampsIt) {
  Open(500, 500, 0, 0);
  Type(kExhale, "90");
  // Clamping the exhale from 90 to 80 has to move the inhale from 10 to 20 as well, or the two
  // would not make 100.
  rules.OnBoxLeft(kExhale);
  EXPECT_EQ(Shown(kExhale), "80");
  EXPECT_EQ(Shown(kInhale), "20");
  EXPECT_EQ(rules.GetExhaleTenths(), 800);
  EXPECT_EQ(rules.GetInhaleTenths(), 200);
}

TEST_F(YourSpecialModeRulesTest, TheShareRulesStopByThemselves) {
  Open(500, 500, 0, 0);
  // Opening writes boxes too and may have raised this, so it starts again from 0 for the edit
  // under test.
  controls.deepest = 0;
  Type(kInhale, "-3");
  // The inhale's correction runs its rule once more, which writes the exhale,
  // whose rule finds the inhale already its complement.
  EXPECT_LE(controls.deepest, 2);
  EXPECT_EQ(controls.writes,
            (std::vector<std::pair<PatternBox, std::string>>{{kInhale, "20"}, {kExhale, "80"}}));
}

TEST_F(YourSpecialModeRulesTest, ASharePastTheDecimalPointReadsAsItsWholePart) {
  Open(500, 500, 0, 0);
  Type(kInhale, "45.7");
  EXPECT_EQ(rules.GetInhaleTenths(), 450);
  EXPECT_EQ(Shown(kExhale), "55");
}

TEST_F(YourSpecialModeRulesTest, APauseKeepsThePrecisionTypedAndIsClampedWhenLeft) {
  Open(500, 500, 0, 0);
  // 2.25 seconds are 2250 milliseconds. Leaving the box does not rewrite a pause within the
  // limits, so the second decimal survives, unlike on opening, where pauses are rounded to a
  // tenth.
  Type(kPauseIn, "2.25");
  EXPECT_EQ(rules.GetPauseInMs(), 2250);
  EXPECT_EQ(Shown(kPauseIn), "2.25");
  rules.OnBoxLeft(kPauseIn);
  EXPECT_EQ(Shown(kPauseIn), "2.25");
  EXPECT_EQ(rules.GetPauseInMs(), 2250);

  // Above the limit of 10 seconds, yet held as 12500 until the box is left; the clamped value is
  // then written with one decimal.
  Type(kPauseEx, "12.5");
  EXPECT_EQ(rules.GetPauseExMs(), 12500);
  EXPECT_EQ(Shown(kPauseEx), "12.5");
  rules.OnBoxLeft(kPauseEx);
  EXPECT_EQ(Shown(kPauseEx), "10.0");
  EXPECT_EQ(rules.GetPauseExMs(), 10000);

  // Unlike a negative share, a negative pause is not corrected while typing: the rules hold -1000
  // until the box is left, so a reader of the value must expect that in between.
  Type(kPauseIn, "-1");
  EXPECT_EQ(rules.GetPauseInMs(), -1000);
  rules.OnBoxLeft(kPauseIn);
  EXPECT_EQ(Shown(kPauseIn), "0.0");
  EXPECT_EQ(rules.GetPauseInMs(), 0);

  Type(kPauseIn, "abc");
  EXPECT_EQ(rules.GetPauseInMs(), 0) << "no number means no pause";
  EXPECT_EQ(Shown(kPauseIn), "abc");
}

TEST_F(YourSpecialModeRulesTest, EachPauseBoxSetsItsOwnPause) {
  Open(500, 500, 0, 0);
  // Different values in the two boxes, so a mix-up of the two pauses would show.
  Type(kPauseIn, "2.5");
  Type(kPauseEx, "1.0");
  EXPECT_EQ(rules.GetPauseInMs(), 2500);
  EXPECT_EQ(rules.GetPauseExMs(), 1000);
}

TEST_F(YourSpecialModeRulesTest, AnEmptyShareBoxKeepsZeroWhileTypingAndBecomesTheLeastShareWhenLeft) {
  Open(500, 500, 0, 0);
  // An empty text reads as 0, so the exhale shows 100. The box is not filled in for the user until
  // it is left, when 0 is raised to 20.
  Type(kInhale, "");
  EXPECT_EQ(rules.GetInhaleTenths(), 0);
  EXPECT_EQ(Shown(kExhale), "100");
  rules.OnBoxLeft(kInhale);
  EXPECT_EQ(Shown(kInhale), "20");
  EXPECT_EQ(rules.GetInhaleTenths(), 200);
}

}  // namespace
