/*
 * Checks the text form of a breathing pattern in both directions: written from a pattern, read
 * back under strict limits, and used to decide whether a pattern can be saved or equals another.
 * The text holds breaths a minute, two whole percentages and two holds in seconds, while the
 * pattern holds hundredths, thousandths and milliseconds. Writing drops digits, so saving and
 * comparing go by the text and not by the exact numbers.
 */
#include "PatternText.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "BuiltInPatterns.h"

namespace {

void PrintTo(const BreathingPattern& p, std::ostream* out) {
  *out << p.rate << " {" << p.set.inhale << ", " << p.set.exhale << ", " << p.set.pauseIn << ", "
       << p.set.pauseEx << "}";
}

TEST(BuiltInPatternsTest, AreKeptInTheStoresTextsAndReadBackAsThemselves) {
  const char* const texts[] = {"6.0;50;50;0.0;0.0", "5.5;50;50;0.0;0.0", "6.0;40;60;0.0;0.0",
                               "7.5;50;50;4.0;4.0", "5.0;33;67;7.0;0.0"};
  // Must stop the test on a mismatch, as the loop indexes both arrays by one count.
  ASSERT_EQ(kBuiltInPatternCount, std::size(texts));
  for (std::size_t i = 0; i < kBuiltInPatternCount; ++i) {
    EXPECT_EQ(PatternValueText(kBuiltInPatterns[i].pattern), texts[i]) << kBuiltInPatterns[i].id;
    EXPECT_EQ(ReadPatternValue(texts[i]), kBuiltInPatterns[i].pattern) << kBuiltInPatterns[i].id;
    EXPECT_TRUE(IsSavable(kBuiltInPatterns[i].pattern)) << kBuiltInPatterns[i].id;
  }
}

// An empty read means the text must be refused as a whole.
struct ValueCase {
  const char* text;
  std::optional<BreathingPattern> read;
};

void PrintTo(const ValueCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class PatternValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(PatternValueTest, ReadsOnlyFiveNumbersWithinTheDialogsLimits) {
  EXPECT_EQ(ReadPatternValue(GetParam().text), GetParam().read);
}

// The accepted rows touch the limits: 5 to 12 breaths, shares of 20 to 80 and holds up to 10
// seconds. Refused rows mostly break one rule each: 81 and 19 add up to 100 but leave the range,
// while 50 and 40 are in range but do not add up. Digits too many for an integer must be refused,
// not wrapped into range.
INSTANTIATE_TEST_SUITE_P(
    Table, PatternValueTest,
    ::testing::Values(ValueCase{"6.0;50;50;0.0;0.0", BreathingPattern{600, {500, 500, 0, 0}}},
                      // Read as the store reads its values: 8.7 is just below 870 hundredths.
                      ValueCase{" 8.7 ; 40;60;\t2.5 ;10", BreathingPattern{869, {400, 600, 2500, 10000}}},
                      ValueCase{"12;80;20;0;0", BreathingPattern{1200, {800, 200, 0, 0}}},
                      ValueCase{"5.;20;80;10.0;.5", BreathingPattern{500, {200, 800, 10000, 500}}},
                      ValueCase{"", std::nullopt}, ValueCase{"6.0;50;50;0.0", std::nullopt},
                      ValueCase{"6.0;50;50;0.0;0.0;", std::nullopt},
                      ValueCase{"6.0;50;50;0.0;0.0;1", std::nullopt}, ValueCase{";;;;", std::nullopt},
                      ValueCase{"6;50;50;0;", std::nullopt}, ValueCase{"4.9;50;50;0;0", std::nullopt},
                      ValueCase{"12.1;50;50;0;0", std::nullopt}, ValueCase{"6;81;19;0;0", std::nullopt},
                      ValueCase{"6;19;81;0;0", std::nullopt}, ValueCase{"6;50;40;0;0", std::nullopt},
                      ValueCase{"6;50.0;50;0;0", std::nullopt}, ValueCase{"6;+50;50;0;0", std::nullopt},
                      ValueCase{"6;50;50;-1;0", std::nullopt}, ValueCase{"6;50;50;10.1;0", std::nullopt},
                      ValueCase{"6;50;50;1e3;0", std::nullopt}, ValueCase{"six;50;50;0;0", std::nullopt},
                      ValueCase{"6,0;50;50;0;0", std::nullopt}, ValueCase{"6;50;50;0;0.0.0", std::nullopt},
                      ValueCase{"6 0;50;50;0;0", std::nullopt},
                      ValueCase{"99999999999999999999;50;50;0;0", std::nullopt},
                      ValueCase{"6;99999999999999999999;50;0;0", std::nullopt}));

TEST(PatternSaveTest, OnlyAPatternWhoseTextReadsBackIsSaved) {
  // Kept as 7.6, which reads back.
  EXPECT_TRUE(IsSavable({757, {500, 500, 0, 0}}));
  // Written as 13.0, above the limit of 12 that reading applies.
  EXPECT_FALSE(IsSavable({1300, {500, 500, 0, 0}})) << "a rate only an edited store holds";
  EXPECT_FALSE(IsSavable({600, {335, 665, 0, 0}})) << "kept as 33 and 66, which miss a whole breath";
  // A hold below zero cannot be read back.
  EXPECT_FALSE(IsSavable({600, {500, 500, -1500, 0}}));
}

TEST(PatternSaveTest, PatternsAreAlikeWhenTheStoreWouldKeepTheSameTexts) {
  // 7.57 and 7.60 are both written as 7.6.
  EXPECT_TRUE(StoredAlike({757, {500, 500, 0, 0}}, {760, {500, 500, 0, 0}}));
  EXPECT_FALSE(StoredAlike({750, {500, 500, 0, 0}}, {760, {500, 500, 0, 0}}));
  // 100 ms is a tenth of a second, the smallest step the text of a hold can show.
  EXPECT_FALSE(StoredAlike({750, {500, 500, 0, 0}}, {750, {500, 500, 0, 100}}));
  EXPECT_EQ(PatternSummary({750, {500, 500, 4000, 4000}}),
            "7.5 breaths a minute, inhale 50 %, holds 4.0 s and 4.0 s");
}

}  // namespace
