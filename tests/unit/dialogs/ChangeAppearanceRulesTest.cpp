/*
 * Checks how opacity, width, height and the aspect lock act on each other, with plain values in
 * place of the dialog's controls. Rules and controls form a loop: the rules write a box, and the
 * fake calls OnBoxTextChanged before that write returns. Typing, sliding and clicking change the
 * fake first and then call the matching handler, because the rules read the controls' state.
 * Values are judged in two stages: gross entries are corrected while typing, the rest are clamped
 * when the box is left, to 0 to 100 percent for opacity and 25 to 200 for the scales.
 */
#include "breathing/ChangeAppearanceRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Behaves as the dialog's controls do: writing a box runs its change rule
// before the write returns, the slider keeps to its range without notifying
// anyone, and checking the box from code is not a click.
class FakeAppearanceControls : public CAppearanceControls {
 public:
  std::array<std::string, 3> boxes;
  std::int32_t slider = 0;
  bool checked = false;
  std::vector<std::string> writes;
  CChangeAppearanceRules* rules = nullptr;
  // Number of SetBoxText calls now nested in each other; it goes back to 0 once the outermost
  // write has returned.
  int depth = 0;

  std::string& Box(AppearanceBox box) { return boxes[static_cast<size_t>(box)]; }
  std::string BoxText(AppearanceBox box) const override { return boxes[static_cast<size_t>(box)]; }
  void SetBoxText(AppearanceBox box, const std::string& text) override {
    Box(box) = text;
    writes.push_back(text);
    ++depth;
    // On failure ASSERT_LT returns from this function before the rule is called again, so endless
    // recursion ends as a failed test at the eighth level instead of overflowing the stack.
    ASSERT_LT(depth, 8) << "the change rules do not stop by themselves";
    rules->OnBoxTextChanged(box);
    --depth;
  }
  std::int32_t SliderPosition() const override { return slider; }
  void MoveSlider(std::int32_t position) override {
    slider = std::clamp(position, CChangeAppearanceRules::kInvisible, CChangeAppearanceRules::kSolid);
  }
  void CheckAspectBox() override { checked = true; }
};

class ChangeAppearanceRulesTest : public ::testing::Test {
 protected:
  ChangeAppearanceRulesTest() { controls.rules = &rules; }

  // The values go in before FillControls, which shows them. Filling runs the change rules as well,
  // so afterwards the rules hold what the boxes show, which can differ from what was handed in.
  void Open(std::int32_t opacity, std::int32_t scaleX, std::int32_t scaleY, bool maintainAspect) {
    rules.SetOpacityTenths(opacity);
    rules.SetScaleXPercent(scaleX);
    rules.SetScaleYPercent(scaleY);
    rules.SetMaintainAspect(maintainAspect ? 1 : 0);
    rules.FillControls();
    controls.writes.clear();
  }
  void Type(AppearanceBox box, const std::string& text) {
    // Sets the text directly instead of through SetBoxText, so the rule runs once for the edit and
    // only the rules' own writes are recorded.
    controls.Box(box) = text;
    rules.OnBoxTextChanged(box);
  }
  void Click(bool checkedNow) {
    controls.checked = checkedNow;
    rules.OnAspectClicked(checkedNow);
  }
  std::string Shown(AppearanceBox box) { return controls.Box(box); }

  FakeAppearanceControls controls;
  // Takes controls in its initializer, so controls must be declared first; the constructor body
  // then closes the loop with the pointer back.
  CChangeAppearanceRules rules{controls};
};

using enum AppearanceBox;

TEST_F(ChangeAppearanceRulesTest, OpeningTruncatesTheOpacityToAWholePercentAndPutsTheSliderThere) {
  // 537 tenths are cut to 53 percent, and 53 read back from the box gives 530, which is also where
  // the slider goes.
  Open(537, 100, 100, false);
  EXPECT_EQ(Shown(kOpacity), "53");
  EXPECT_EQ(rules.GetOpacityTenths(), 530);
  EXPECT_EQ(controls.slider, 530);
  EXPECT_EQ(Shown(kHeight), "100");
  EXPECT_EQ(Shown(kWidth), "100");
  EXPECT_FALSE(controls.checked);
}

TEST_F(ChangeAppearanceRulesTest, OpeningWithTheLockSetChecksItsBoxAndGivesTheHeightTheWidth) {
  // The width leads when the dialog opens locked: the height handed in, 80, is given up for 150.
  Open(500, 150, 80, true);
  EXPECT_TRUE(controls.checked);
  EXPECT_EQ(Shown(kHeight), "150");
  EXPECT_EQ(Shown(kWidth), "150");
  EXPECT_EQ(rules.GetScaleYPercent(), 150);
}

TEST_F(ChangeAppearanceRulesTest, OpeningWithoutTheLockKeepsTheScalesApart) {
  Open(500, 150, 80, false);
  EXPECT_EQ(Shown(kHeight), "80");
  EXPECT_EQ(Shown(kWidth), "150");
}

TEST_F(ChangeAppearanceRulesTest, MovingTheSliderShowsTheWholePercentAndHoldsItsMultipleOfTen) {
  Open(500, 100, 100, false);
  // 734 shows as 73 and is held as 730, yet the slider is not pulled back to 730 while the user
  // moves it.
  controls.slider = 734;
  rules.OnSliderMoved();
  EXPECT_EQ(Shown(kOpacity), "73");
  EXPECT_EQ(rules.GetOpacityTenths(), 730);
  EXPECT_EQ(controls.slider, 734);
}

TEST_F(ChangeAppearanceRulesTest, AnOpacityAboveSolidStandsWhileTypingAndIsClampedWhenLeft) {
  Open(500, 100, 100, false);
  // 150 percent is held as 1500 tenths, beyond the solid 1000. The slider keeps its 500 until the
  // box is left, when text, value and slider all go to the limit together.
  Type(kOpacity, "150");
  EXPECT_EQ(Shown(kOpacity), "150");
  EXPECT_EQ(rules.GetOpacityTenths(), 1500);
  EXPECT_EQ(controls.slider, 500);
  rules.OnBoxLeft(kOpacity);
  EXPECT_EQ(Shown(kOpacity), "100");
  EXPECT_EQ(rules.GetOpacityTenths(), 1000);
  EXPECT_EQ(controls.slider, 1000);
}

TEST_F(ChangeAppearanceRulesTest, GrossOpacitiesAreCorrectedAtOnce) {
  Open(500, 100, 100, false);
  Type(kOpacity, "-");
  EXPECT_EQ(Shown(kOpacity), "-") << "a lone sign reads as 0 and stands";
  EXPECT_EQ(rules.GetOpacityTenths(), 0);
  Type(kOpacity, "-5");
  EXPECT_EQ(Shown(kOpacity), "0");
  EXPECT_EQ(rules.GetOpacityTenths(), 0);
  // 1001 is replaced at once, whereas 150 in the test above may stand until the box is left.
  Type(kOpacity, "1001");
  EXPECT_EQ(Shown(kOpacity), "100");
  EXPECT_EQ(rules.GetOpacityTenths(), 1000);
}

TEST_F(ChangeAppearanceRulesTest, NoNumberInTheOpacityBoxMeansInvisibleAlsoAfterLeavingIt) {
  Open(500, 100, 100, false);
  // Text without digits reads as 0, which is within the opacity range, so leaving the box keeps 0
  // and moves the slider there.
  Type(kOpacity, "x");
  rules.OnBoxLeft(kOpacity);
  EXPECT_EQ(rules.GetOpacityTenths(), 0);
  EXPECT_EQ(controls.slider, 0);
}

TEST_F(ChangeAppearanceRulesTest, WithTheLockTheHeightFollowsTheWidthAsTheDigitsArrive) {
  Open(500, 100, 100, true);
  std::vector<std::string> heights;
  // 1 and 12 lie below the least scale of 25 but are copied to the height unclamped, so that the
  // digits of 120 can arrive one by one.
  for (const char* typed : {"1", "12", "120"}) {
    Type(kWidth, typed);
    heights.push_back(Shown(kHeight));
  }
  EXPECT_EQ(heights, (std::vector<std::string>{"1", "12", "120"}));
  EXPECT_EQ(rules.GetScaleYPercent(), 120);
}

TEST_F(ChangeAppearanceRulesTest, WithTheLockAScaleAboveTheLimitIsFollowedThenBothBecomeTheLimit) {
  Open(500, 100, 100, true);
  Type(kHeight, "300");
  EXPECT_EQ(Shown(kHeight), "300");
  EXPECT_EQ(Shown(kWidth), "300");
  // Clamping the height has to pass through the lock too, or the width would keep its 300.
  rules.OnBoxLeft(kHeight);
  EXPECT_EQ(Shown(kHeight), "200");
  EXPECT_EQ(Shown(kWidth), "200");
  EXPECT_EQ(rules.GetScaleXPercent(), 200);
  EXPECT_EQ(rules.GetScaleYPercent(), 200);
}

TEST_F(ChangeAppearanceRulesTest, WithoutTheLockASmallScaleBecomesTheLeastWhenLeftAndTheOtherStays) {
  Open(500, 150, 100, false);
  Type(kHeight, "10");
  EXPECT_EQ(Shown(kHeight), "10");
  rules.OnBoxLeft(kHeight);
  EXPECT_EQ(Shown(kHeight), "25");
  EXPECT_EQ(rules.GetScaleYPercent(), 25);
  EXPECT_EQ(Shown(kWidth), "150");
  EXPECT_EQ(rules.GetScaleXPercent(), 150);
}

TEST_F(ChangeAppearanceRulesTest, GrossScalesAreCorrectedAtOnce) {
  Open(500, 100, 100, false);
  // A negative scale cannot be the start of a valid one and becomes 25 at once, while the 10 in
  // the test above stands until the box is left.
  Type(kWidth, "-1");
  EXPECT_EQ(Shown(kWidth), "25");
  EXPECT_EQ(rules.GetScaleXPercent(), 25);
  Type(kWidth, "2001");
  EXPECT_EQ(Shown(kWidth), "200");
  EXPECT_EQ(rules.GetScaleXPercent(), 200);
  Type(kWidth, "");
  EXPECT_EQ(rules.GetScaleXPercent(), 0) << "no digits stand as 0 while typing";
  rules.OnBoxLeft(kWidth);
  EXPECT_EQ(Shown(kWidth), "25");
}

TEST_F(ChangeAppearanceRulesTest, CheckingTheLockGivesTheWidthTheHeightAndUncheckingChangesNothingElse) {
  Open(500, 150, 80, false);
  // Checking the lock works the other way round from opening with it: here the height leads, so
  // the width goes from 150 to 80.
  Click(true);
  EXPECT_EQ(rules.GetMaintainAspect(), 1);
  EXPECT_EQ(Shown(kWidth), "80");
  EXPECT_EQ(rules.GetScaleXPercent(), 80);

  Click(false);
  EXPECT_EQ(rules.GetMaintainAspect(), 0);
  Type(kHeight, "90");
  EXPECT_EQ(Shown(kWidth), "80") << "without the lock the width stays";
}

TEST_F(ChangeAppearanceRulesTest, OkTakesTheOpacityAsTypedAndLeavingTheBoxThenClampsIt) {
  Open(500, 100, 100, false);
  Type(kOpacity, "150");
  // OnOk does not clamp: the 1500 tenths survive it, and only the later OnBoxLeft brings them down
  // to 1000.
  rules.OnOk();
  EXPECT_EQ(rules.GetOpacityTenths(), 1500);
  rules.OnBoxLeft(kOpacity);
  EXPECT_EQ(rules.GetOpacityTenths(), 1000);
}

TEST_F(ChangeAppearanceRulesTest, AWholeNumberBoxReadsOnlyTheIntegerPart) {
  Open(500, 100, 100, false);
  // Reading stops at the decimal point, so 45.7 percent becomes 45 and is held as 450 tenths. The
  // leading blank in the height's text is skipped.
  Type(kOpacity, "45.7");
  EXPECT_EQ(rules.GetOpacityTenths(), 450);
  Type(kHeight, " 45.7");
  EXPECT_EQ(rules.GetScaleYPercent(), 45);
}

}  // namespace
