/*
 * Checks that the rate box, the slider and the rate held, in hundredths, stay in step. A write by
 * the rules runs the box's change rule before it returns, so the rate can be taken back from the
 * text just shown. Opening and slider moves show one decimal; typed text keeps its own precision
 * unless it is corrected, at once when gross and otherwise when the box is left. The limits are
 * 500 and 1200, shown as 5.0 and 12.0.
 */
#include "breathing/ChangeRateRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Behaves as the dialog's controls do: writing the box runs the change rule
// before the write returns, and the slider keeps to its range without
// notifying anyone when it is moved.
class FakeRateControls : public CRateControls {
 public:
  std::string box;
  std::int32_t slider = 0;
  std::vector<std::string> writes;
  CChangeRateRules* rules = nullptr;

  std::string BoxText() const override { return box; }
  void SetBoxText(const std::string& text) override {
    box = text;
    writes.push_back(text);
    // Re-enters the rules while they are still inside their own write, so they must cope with a
    // change report in the middle of a handler.
    rules->OnBoxTextChanged();
  }
  std::int32_t SliderPosition() const override { return slider; }
  void MoveSlider(std::int32_t position) override {
    slider = std::clamp(position, CChangeRateRules::kSlowest, CChangeRateRules::kFastest);
  }
};

class ChangeRateRulesTest : public ::testing::Test {
 protected:
  ChangeRateRulesTest() { controls.rules = &rules; }

  void Open(std::int32_t rate) {
    rules.SetRateHundredths(rate);
    rules.FillControls();
    // Drops the writes made by opening, so that a test counts only those its own steps cause.
    controls.writes.clear();
  }
  // The user's edit: the text changes, then the box reports it.
  void Type(const std::string& text) {
    controls.box = text;
    rules.OnBoxTextChanged();
  }
  void Slide(std::int32_t position) {
    controls.slider = position;
    rules.OnSliderMoved();
  }

  FakeRateControls controls;
  // Built from controls, which therefore has to be declared before it.
  CChangeRateRules rules{controls};
};

// One opening: the rate handed in, the text then shown, and the rate held afterwards, which is
// also the slider's position.
struct Opening {
  std::int32_t handedIn;
  const char* box;
  std::int32_t rate;
};

void PrintTo(const Opening& o, std::ostream* out) { *out << "rate " << o.handedIn << " handed in"; }

class ChangeRateOpeningTest : public ChangeRateRulesTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(ChangeRateOpeningTest, ShowsTheRateToOneDecimalAndKeepsTheRateShown) {
  Open(GetParam().handedIn);
  EXPECT_EQ(controls.box, GetParam().box);
  EXPECT_EQ(rules.GetRateHundredths(), GetParam().rate);
  EXPECT_EQ(controls.slider, GetParam().rate);
}

// A last digit of 5 is not rounded up here: 755 shows 7.5 and 625 shows 6.2. The rate then follows
// the text, so 755 is held as 750 and 625 as 620.
INSTANTIATE_TEST_SUITE_P(Rates, ChangeRateOpeningTest,
                         ::testing::Values(Opening{750, "7.5", 750}, Opening{755, "7.5", 750},
                                           Opening{625, "6.2", 620}, Opening{1200, "12.0", 1200},
                                           Opening{500, "5.0", 500}));

TEST_F(ChangeRateRulesTest, SteppingTheSliderRewritesTheBoxOnlyWhenTheTenthsDigitChanges) {
  Open(740);
  // Seventeen single steps cause one write, 7.5 in place of 7.4. The positions after it leave the
  // text alone, so nothing resets the rate from the box and it ends at the full 757.
  for (std::int32_t position = 741; position <= 757; ++position) Slide(position);
  EXPECT_EQ(controls.writes, std::vector<std::string>{"7.5"});
  EXPECT_EQ(controls.box, "7.5");
  EXPECT_EQ(rules.GetRateHundredths(), 757);

  // The end-of-track notification repeats the final position.
  Slide(757);
  EXPECT_EQ(rules.GetRateHundredths(), 757);
  EXPECT_EQ(controls.writes.size(), 1u);
}

TEST_F(ChangeRateRulesTest, ASliderMoveWritesTheSinglePrecisionTenthAndEndsAtThePosition) {
  const struct {
    std::int32_t position;
    const char* box;
  } moves[] = {{845, "8.4"}, {855, "8.5"}, {1200, "12.0"}, {500, "5.0"}};
  for (const auto& move : moves) {
    Slide(move.position);
    EXPECT_EQ(controls.box, move.box) << move.position;
    // Reports the same position again, as the end of a drag does. The tenth is already shown by
    // then, and the rate is checked only after this second report: 845 is held although the box
    // says 8.4.
    Slide(move.position);
    EXPECT_EQ(rules.GetRateHundredths(), move.position);
  }
}

// One typed text with the box and rate expected at two moments: right after the change report, and
// after the box is left.
struct Entry {
  const char* typed;
  const char* boxWhileTyping;
  std::int32_t rateWhileTyping;
  const char* boxAfterLeaving;
  std::int32_t rateAfterLeaving;
};

void PrintTo(const Entry& e, std::ostream* out) { *out << '"' << e.typed << "\" typed"; }

class ChangeRateEntryTest : public ChangeRateRulesTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(ChangeRateEntryTest, CorrectsGrossEntriesAtOnceAndClampsWhenTheBoxIsLeft) {
  const Entry& entry = GetParam();
  Open(750);
  Type(entry.typed);
  EXPECT_EQ(controls.box, entry.boxWhileTyping);
  EXPECT_EQ(rules.GetRateHundredths(), entry.rateWhileTyping);
  EXPECT_EQ(controls.slider, 750) << "typing leaves the slider alone";

  rules.OnBoxLeft();
  EXPECT_EQ(controls.box, entry.boxAfterLeaving);
  EXPECT_EQ(rules.GetRateHundredths(), entry.rateAfterLeaving);
  EXPECT_EQ(controls.slider, entry.rateAfterLeaving);
}

// 13 stands until the box is left and then becomes 12.0, whereas 200 is gross and becomes 12.00 at
// once, a text that leaving does not rewrite. A 4 may stand as 400 for a while, but an empty box,
// a text without a number and a negative one go straight to 5.0. The last entry is too large for
// 32 bits and still ends at the upper limit.
INSTANTIATE_TEST_SUITE_P(
    Entries, ChangeRateEntryTest,
    ::testing::Values(Entry{"9", "9", 900, "9", 900}, Entry{"10.25", "10.25", 1025, "10.25", 1025},
                      Entry{"13", "13", 1300, "12.0", 1200}, Entry{"200", "12.00", 1200, "12.00", 1200},
                      Entry{"", "5.0", 500, "5.0", 500}, Entry{"x", "5.0", 500, "5.0", 500},
                      Entry{"-3", "5.0", 500, "5.0", 500}, Entry{"4", "4", 400, "5.0", 500},
                      Entry{"99999999999", "12.00", 1200, "12.00", 1200}));

}  // namespace
