/*
 * Drives the session rules through a fake minutes box whose writes re-enter the change rule, so
 * text the rules put there is run through them again. The tests type a text, in places report that
 * the box was left, and compare the text shown with the minutes held.
 */
#include "BreathingSessionRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A minutes box that runs the change rule as soon as its text is written, as
// the edit control does.
class FakeSessionControls : public CSessionControls {
 public:
  std::string MinutesText() const override { return text; }
  void SetMinutesText(const std::string& newText) override {
    text = newText;
    if (rules != nullptr) rules->OnBoxTextChanged();
  }
  std::string text;
  CBreathingSessionRules* rules = nullptr;
};

class BreathingSessionRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { box.rules = &rules; }
  void Type(const std::string& text) { box.SetMinutesText(text); }

  FakeSessionControls box;
  // Built from box, so box has to stay declared before it.
  CBreathingSessionRules rules{box};
};

TEST_F(BreathingSessionRulesTest, OpensAtTenMinutesPausingThePacerAtTheEnd) {
  rules.FillControls();
  EXPECT_EQ(box.text, "10");
  EXPECT_EQ(rules.Minutes(), 10);
  EXPECT_EQ(rules.End(), SessionEnd::kPausePacer);
}

TEST_F(BreathingSessionRulesTest, TypingCorrectsOnlyTooManyMinutesAndLeavingClampsToTheLimits) {
  Type("1");
  EXPECT_EQ(box.text, "1") << "on the way to 15";
  Type("15");
  EXPECT_EQ(rules.Minutes(), 15);
  // 1200 is over the limit of 120 and is replaced within the call, while an empty box waits for
  // OnBoxLeft to become 1.
  Type("1200");
  EXPECT_EQ(box.text, "120");
  EXPECT_EQ(rules.Minutes(), 120);
  Type("");
  EXPECT_EQ(box.text, "") << "an emptied box stands while typing";
  rules.OnBoxLeft();
  EXPECT_EQ(box.text, "1");
  EXPECT_EQ(rules.Minutes(), 1);
  Type("0");
  rules.OnBoxLeft();
  EXPECT_EQ(rules.Minutes(), 1);
}

}  // namespace
