#include "PatternMenu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BuiltInPatterns.h"
#include "CommandIds.h"

void PrintTo(const PatternMenuItem& item, std::ostream* out) {
  *out << '"' << item.text << "\" " << item.command << (item.checked ? " checked" : "");
}

namespace {

// Reading sorts by name, so Alpha takes the first saved command, 32850, although it is given
// second.
const SavedPatterns kSaved =
    ReadSavedPatterns({{"Me & you", "7.5;50;50;4.0;4.0"}, {"Alpha", "5.0;40;60;1.0;2.0"}});
// The same pattern as the saved "Me & you", so two items could match it.
const BreathingPattern kBox{750, {500, 500, 4000, 4000}};

// Which items are checked, by text.
std::vector<std::string> Checked(const std::vector<PatternMenuItem>& items) {
  std::vector<std::string> checked;
  for (const PatternMenuItem& item : items)
    if (item.checked) checked.push_back(item.text);
  return checked;
}

TEST(PatternMenuTest, ListsTheBuiltInsThenASeparatorAndTheSavedThenASeparator) {
  static_assert(command::kPatternFirst == 32840 && command::kSavePattern == 32845 &&
                command::kSavedPatternFirst == 32850);
  const std::vector<PatternMenuItem> builtIns{
      {"Resonance, 6 a minute", 32840, false}, {"Slow resonance, 5.5 a minute", 32841, false},
      {"Longer exhale, 4-6", 32842, false},    {"Box breathing, 4-4-4-4", 32843, false},
      {"4-7-8 breathing", 32844, false},
  };
  std::vector<PatternMenuItem> expected = builtIns;
  expected.insert(expected.end(),
                  {{"", 0, false}, {"Alpha", 32850, true}, {"Me && you", 32851, false}, {"", 0, false}});
  EXPECT_EQ(PatternMenuItems(kSaved, {500, {400, 600, 1000, 2000}}), expected);

  expected = builtIns;
  expected.push_back({"", 0, false});
  EXPECT_EQ(PatternMenuItems(SavedPatterns{}, {500, {400, 600, 1000, 2000}}), expected)
      << "with nothing saved, one separator only";
}

TEST(PatternMenuTest, TheFirstItemKeptAlikeWithTheCurrentPatternIsTheOneChecked) {
  EXPECT_EQ(Checked(PatternMenuItems(kSaved, kBox)), std::vector<std::string>{"Box breathing, 4-4-4-4"})
      << "the built-in before the saved one alike with it";
  // 6.01 breaths a minute is kept as 6.0.
  EXPECT_EQ(Checked(PatternMenuItems(kSaved, {601, {500, 500, 0, 0}})),
            std::vector<std::string>{"Resonance, 6 a minute"});
  // 6.10 is kept as 6.1, which no item has.
  EXPECT_TRUE(Checked(PatternMenuItems(kSaved, {610, {500, 500, 0, 0}})).empty());
  EXPECT_TRUE(Checked(PatternMenuItems(kSaved, {750, {500, 500, 4000, 3900}})).empty());
}

TEST(PatternMenuTest, EachCommandChoosesTheItemsPatternAndNoOtherCommandChoosesOne) {
  EXPECT_EQ(PatternOfCommand(32843, kSaved), kBox);
  EXPECT_EQ(PatternOfCommand(32844, kSaved), kBuiltInPatterns[4].pattern);
  EXPECT_EQ(PatternOfCommand(32850, kSaved), (BreathingPattern{500, {400, 600, 1000, 2000}}));
  EXPECT_EQ(PatternOfCommand(32851, kSaved), kBox);
  // The edges of each range: before the built-ins, the save command, the gap, and the saved places
  // with no pattern behind them.
  for (const unsigned other : {32839u, 32845u, 32846u, 32849u, 32852u, 32879u, 32880u})
    EXPECT_EQ(PatternOfCommand(other, kSaved), std::nullopt) << other;
}

}  // namespace
