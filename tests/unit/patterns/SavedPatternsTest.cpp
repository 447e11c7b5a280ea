#include "SavedPatterns.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "BuiltInPatterns.h"
#include "PatternName.h"

namespace {

// The text and the pattern below must stay equal; the built-in called resonance has the same
// values.
constexpr char kPlain[] = "6.0;50;50;0.0;0.0";
const BreathingPattern kPlainPattern{600, {500, 500, 0, 0}};

std::vector<std::string> NamesOf(const SavedPatterns& saved) {
  std::vector<std::string> names;
  for (const NamedPattern& pattern : saved.patterns) names.push_back(pattern.name);
  return names;
}

struct NameCase {
  std::string typed;
  std::optional<std::string> kept;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

class PatternNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PatternNameTest, IsKeptWithoutTheBlanksAroundItFromOneTo40Characters) {
  EXPECT_EQ(TidyPatternName(GetParam().typed), GetParam().kept);
}

const std::string k40Letters(40, 'x');
// The string constructor repeats single bytes only, and the accented letter needs two.
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Blanks inside a name stay, and only those around it go. Forty two-byte letters pass although
// they take 80 bytes. Control characters are refused anywhere, 0x7F included.
INSTANTIATE_TEST_SUITE_P(
    Table, PatternNameTest,
    ::testing::Values(NameCase{"Evening", "Evening"}, NameCase{"  My  evening \t", "My  evening"},
                      NameCase{"", std::nullopt}, NameCase{" \t ", std::nullopt},
                      NameCase{" " + k40Letters + " ", k40Letters}, NameCase{k40Letters + "x", std::nullopt},
                      // Characters, not bytes: each of these is two bytes in UTF-8.
                      NameCase{Repeated("\xC3\xA9", 40), Repeated("\xC3\xA9", 40)},
                      NameCase{Repeated("\xC3\xA9", 41), std::nullopt}, NameCase{"a\x01z", std::nullopt},
                      NameCase{"a\x7F", std::nullopt}, NameCase{"two\nlines", std::nullopt}));

TEST(PatternNameTest, NamesAreOneWhateverTheCaseOfTheirLettersAToZ) {
  EXPECT_TRUE(SamePatternName("Box Evening", "bOX eVENING"));
  EXPECT_FALSE(SamePatternName("box", "boxes"));
  // An id and a full menu text both count as built-in names.
  EXPECT_TRUE(IsBuiltInPatternName("BOX"));
  EXPECT_TRUE(IsBuiltInPatternName("4-7-8 BREATHING"));
  EXPECT_TRUE(IsBuiltInPatternName("resonance, 6 a MINUTE"));
  EXPECT_FALSE(IsBuiltInPatternName("resonance 6"));
  // A menu takes a single ampersand as the mark of an access key, so each one is doubled.
  EXPECT_EQ(PatternMenuText("Me & you && us"), "Me && you &&&& us");
}

TEST(SavedPatternsTest, ValuesThatAreNotPatternsAreSkippedAndTheirNamesKeptFromEverySave) {
  const SavedPatterns saved = ReadSavedPatterns({{"zeta", kPlain},
                                                 {"Alpha", "5.0;40;60;1.0;2.0"},
                                                 {"broken", "6;50"},
                                                 {"unreadable", std::nullopt},
                                                 {"", kPlain},
                                                 {" padded", kPlain},
                                                 {"Box", kPlain},
                                                 {std::string(41, 'n'), kPlain},
                                                 {"binary", kPlain, false}});
  EXPECT_EQ(NamesOf(saved), (std::vector<std::string>{"Alpha", "zeta"}))
      << "in name order, whatever the case";
  EXPECT_EQ(saved.patterns[0].pattern, (BreathingPattern{500, {400, 600, 1000, 2000}}));
  EXPECT_EQ(saved.otherNames, (std::vector<std::string>{"broken", "unreadable", "", " padded", "Box",
                                                        std::string(41, 'n'), "binary"}))
      << "a value of another type than text is not offered, whatever its bytes";
  EXPECT_TRUE(saved.NameIsTakenByOther("BROKEN"));
  EXPECT_FALSE(saved.NameIsTakenByOther("alpha"));
  ASSERT_NE(saved.Named("ALPHA"), nullptr);
  EXPECT_EQ(saved.Named("ALPHA")->name, "Alpha");
  EXPECT_EQ(saved.Named("broken"), nullptr);
}

TEST(SavedPatternsTest, AtMost30AreOfferedAndTheRestKeptAsTheyAre) {
  std::vector<PatternValue> values;
  for (int i = 31; i >= 0; --i) values.push_back({"p" + std::to_string(100 + i), kPlain});
  SavedPatterns saved = ReadSavedPatterns(values);
  // The first 30 in the key's order, so that reading can stop at the 30th.
  ASSERT_EQ(saved.patterns.size(), kMostSavedPatterns);
  EXPECT_EQ(saved.patterns.front().name, "p102") << "in name order";
  EXPECT_EQ(saved.patterns.back().name, "p131");
  EXPECT_EQ(saved.otherNames, (std::vector<std::string>{"p101", "p100"}));
  EXPECT_TRUE(saved.IsFull());

  values.resize(29);
  EXPECT_FALSE(ReadSavedPatterns(values).IsFull());
}

TEST(SavedPatternsTest, TheCommandLineNamesABuiltInByIdOrMenuTextOrASavedOneByName) {
  const SavedPatterns saved = ReadSavedPatterns({{"Evening", "5.0;40;60;1.0;2.0"}, {"broken", "6"}});
  // The short "box breathing" fails because a menu text must match whole, and "broken" because its
  // value was not a pattern.
  const struct {
    const char* called;
    std::optional<BreathingPattern> pattern;
  } cases[] = {{"BOX", kBuiltInPatterns[3].pattern},
               {"4-7-8 Breathing", kBuiltInPatterns[4].pattern},
               {"slow-resonance", kBuiltInPatterns[1].pattern},
               {"Longer exhale, 4-6", kBuiltInPatterns[2].pattern},
               {"evening", BreathingPattern{500, {400, 600, 1000, 2000}}},
               {"broken", std::nullopt},
               {"box breathing", std::nullopt},
               {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(PatternCalled(c.called, saved), c.pattern) << c.called;
  EXPECT_EQ(PatternCalled("resonance", saved), kPlainPattern);
}

}  // namespace
