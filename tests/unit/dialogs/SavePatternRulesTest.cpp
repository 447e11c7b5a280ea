/*
 * Checks saving and deleting named patterns, with a list of name and text values as the store and
 * plain fields as the dialog. The rules read the name or chosen row from the controls, compare it
 * with what the keeper holds, ask or tell the user, and only then write. The store also holds a
 * value that is no pattern, which must be neither listed nor overwritten. OnSave returns true only
 * when the pattern was written, and a false leaves the dialog open.
 */
#include "SavePatternRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "PatternName.h"
#include "PatternText.h"

namespace {

const BreathingPattern kBox{750, {500, 500, 4000, 4000}};
constexpr char kPlain[] = "6.0;50;50;0.0;0.0";

// The Patterns key as a list of values, with writes that can be refused.
class FakeKeeper : public CPatternKeeper {
 public:
  // Parses the raw values anew on each call, so a save or delete shows up in the next reading
  // without any cached list to refresh.
  SavedPatterns Saved() const override { return ReadSavedPatterns(values); }
  bool Save(const std::string& name, const BreathingPattern& pattern) override {
    if (refuseWrites) return false;
    // A value found under the same name gets a new text but keeps its stored name, so saving as
    // evening leaves Evening in the list.
    const auto found = Find(name);
    if (found != values.end())
      found->text = PatternValueText(pattern);
    else
      values.push_back({name, PatternValueText(pattern)});
    return true;
  }
  bool Delete(const std::string& name) override {
    const auto found = Find(name);
    // False covers both a refused write and a name that is not there; erase must not be reached
    // with the end iterator.
    if (refuseWrites || found == values.end()) return false;
    values.erase(found);
    return true;
  }
  // The text of the value of that very name, or none.
  std::optional<std::string> TextOf(const std::string& name) const {
    // Compares names exactly, unlike Find, so a value whose stored spelling had changed would not
    // be found and the test would notice.
    for (const PatternValue& value : values)
      if (value.name == name) return value.text;
    return std::nullopt;
  }

  std::vector<PatternValue> values;
  bool refuseWrites = false;

 private:
  // The iterator is valid only until values next grows or shrinks, so callers use it at once.
  std::vector<PatternValue>::iterator Find(const std::string& name) {
    return std::find_if(values.begin(), values.end(),
                        [&](const PatternValue& value) { return SamePatternName(value.name, name); });
  }
};

// The dialog's controls as the rules see them; the box does not re-enter.
class FakeControls : public CSavePatternControls {
 public:
  std::string NameText() const override { return name; }
  void SetNameText(const std::string& text) override { name = text; }
  void ListNames(const std::vector<std::string>& names) override {
    rows = names;
    // Refilling the list drops the selection, so the rules cannot count on a row staying chosen
    // after they list the names again.
    selected.reset();
  }
  std::optional<std::size_t> SelectedRow() const override { return selected; }
  void EnableSave(bool enabled) override { saveEnabled = enabled; }
  void EnableDelete(bool enabled) override { deleteEnabled = enabled; }
  void ShowSummary(const std::string& text) override { summary = text; }
  bool Ask(const std::string& question) override {
    asked.push_back(question);
    return answer;
  }
  void Tell(const std::string& message) override { told.push_back(message); }

  std::string name;
  std::vector<std::string> rows;
  std::optional<std::size_t> selected;
  bool saveEnabled = false;
  // Starts as true, so the false expected after opening has to come from the rules.
  bool deleteEnabled = true;
  std::string summary;
  std::vector<std::string> asked;
  std::vector<std::string> told;
  // The reply Ask gives to each question until a test changes it; yes is the default.
  bool answer = true;
};

class SavePatternRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two patterns out of order and one value with too few fields, so opening has to sort the
    // names and leave one out.
    keeper.values = {{"Evening", "5.0;40;60;1.0;2.0"}, {"broken", "6;50"}, {"Alpha", kPlain}};
    rules.SetPattern(kBox);
    rules.FillControls();
  }
  void Type(const std::string& text) {
    controls.name = text;
    rules.OnNameChanged();
  }
  void Select(std::size_t row) {
    controls.selected = row;
    rules.OnSelectionChanged();
  }

  FakeKeeper keeper;
  FakeControls controls;
  // Built from controls and keeper, so both have to be declared before it.
  CSavePatternRules rules{controls, keeper};
};

TEST_F(SavePatternRulesTest, ShowsWhatItSavesAndTheSavedPatternsWithNothingChosen) {
  EXPECT_EQ(controls.summary, "Saves 7.5 breaths a minute, inhale 50 %, holds 4.0 s and 4.0 s.");
  EXPECT_EQ(controls.rows, (std::vector<std::string>{"Alpha", "Evening"}))
      << "the value that is no pattern is not listed";
  EXPECT_FALSE(controls.saveEnabled) << "no name yet";
  EXPECT_FALSE(controls.deleteEnabled);
}

TEST_F(SavePatternRulesTest, SavesUnderTheNameWithoutItsBlanksAndOnlyANameOf1To40Characters) {
  // One character over the limit of 40. OnSave is called although Save is greyed, because it has
  // to refuse the name by itself.
  Type(std::string(41, 'x'));
  EXPECT_FALSE(controls.saveEnabled);
  EXPECT_FALSE(rules.OnSave());
  // Nothing is left of this name once its blanks are removed, so it counts as empty.
  Type("   ");
  EXPECT_FALSE(controls.saveEnabled);
  Type("  Box at noon ");
  EXPECT_TRUE(controls.saveEnabled);
  EXPECT_TRUE(rules.OnSave());
  EXPECT_EQ(keeper.TextOf("Box at noon"), "7.5;50;50;4.0;4.0");
  EXPECT_TRUE(controls.asked.empty());
  EXPECT_TRUE(controls.told.empty());
}

TEST_F(SavePatternRulesTest, ABuiltInsNameOrTheNameOfAValueThatIsNoPatternIsRefused) {
  // BOX and Broken also show that letter case does not matter when a name is compared with the
  // built-in ones and with the stored values.
  for (const char* name : {"BOX", "4-7-8 breathing", "Broken"}) {
    Type(name);
    EXPECT_FALSE(rules.OnSave()) << name;
  }
  ASSERT_EQ(controls.told.size(), 3u);
  EXPECT_EQ(controls.told[0], "\"BOX\" is the name of a built-in pattern. Choose another name.");
  EXPECT_EQ(
      controls.told[2],
      "The settings hold a value named \"Broken\" that is not one of your patterns. Choose another name.");
  EXPECT_EQ(keeper.TextOf("broken"), "6;50") << "never rewritten";
  EXPECT_EQ(keeper.values.size(), 3u);
}

TEST_F(SavePatternRulesTest, ASavedNameAsksAndReplacesOnlyOnYesKeepingTheNameAsSaved) {
  controls.answer = false;
  Type("evening");
  // The question quotes the name as stored, not as typed, and a no leaves the old text in place.
  EXPECT_FALSE(rules.OnSave());
  EXPECT_EQ(controls.asked,
            std::vector<std::string>{"A pattern named \"Evening\" is saved already. Replace it?"});
  EXPECT_EQ(keeper.TextOf("Evening"), "5.0;40;60;1.0;2.0");

  controls.answer = true;
  EXPECT_TRUE(rules.OnSave());
  EXPECT_EQ(keeper.TextOf("Evening"), "7.5;50;50;4.0;4.0") << "the value keeps the name it has";
  EXPECT_EQ(keeper.values.size(), 3u);
}

TEST_F(SavePatternRulesTest, A31stPatternIsRefusedButOneOfThe30CanStillBeReplaced) {
  // These 28 and the two patterns from SetUp make 30. The broken value is a 31st entry in the
  // store but does not count toward the limit.
  for (int i = 0; i < 28; ++i) keeper.values.push_back({"p" + std::to_string(i), kPlain});
  Type("One more");
  EXPECT_FALSE(rules.OnSave());
  EXPECT_EQ(controls.told,
            std::vector<std::string>{"At most 30 patterns can be saved. Delete one to make room."});
  EXPECT_EQ(keeper.TextOf("One more"), std::nullopt);
  // Replacing adds no pattern, so a full store does not stand in its way; the question is answered
  // yes by default.
  Type("p7");
  EXPECT_TRUE(rules.OnSave());
  EXPECT_EQ(keeper.TextOf("p7"), "7.5;50;50;4.0;4.0");
}

TEST_F(SavePatternRulesTest, APatternOutsideTheLimitsIsNotSaved) {
  // 1300 hundredths are 13 breaths a minute, too many to be saved. FillControls has to run again
  // for the summary to follow the new pattern.
  rules.SetPattern({1300, {500, 500, 0, 0}});
  rules.FillControls();
  EXPECT_EQ(controls.summary,
            "The current pattern is outside the limits of the dialogs and cannot be saved.");
  Type("Fast");
  EXPECT_FALSE(controls.saveEnabled);
  EXPECT_FALSE(rules.OnSave());
  EXPECT_EQ(keeper.TextOf("Fast"), std::nullopt);
}

TEST_F(SavePatternRulesTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheDialogOpen) {
  // The name is new and valid, so the failed write is the only thing left to report.
  keeper.refuseWrites = true;
  Type("Noon");
  EXPECT_FALSE(rules.OnSave());
  EXPECT_EQ(controls.told, std::vector<std::string>{"The pattern \"Noon\" could not be saved."});
}

TEST_F(SavePatternRulesTest, ChoosingARowNamesItAndDeleteRemovesItAfterAskingYes) {
  // Rows count in the sorted list, where Evening comes second, and not in the store, where it is
  // first.
  Select(1);
  EXPECT_EQ(controls.name, "Evening");
  EXPECT_TRUE(controls.deleteEnabled);

  controls.answer = false;
  rules.OnDelete();
  EXPECT_EQ(keeper.values.size(), 3u);

  controls.answer = true;
  rules.OnDelete();
  // One question for each OnDelete call, the first answered no and the second yes.
  ASSERT_EQ(controls.asked.size(), 2u);
  EXPECT_EQ(controls.asked.back(), "Delete the pattern \"Evening\"?");
  EXPECT_EQ(keeper.TextOf("Evening"), std::nullopt);
  EXPECT_EQ(keeper.TextOf("broken"), "6;50");
  // The rules list the names again after deleting, which clears the selection, and Delete goes
  // grey with it.
  EXPECT_EQ(controls.rows, std::vector<std::string>{"Alpha"});
  EXPECT_FALSE(controls.deleteEnabled) << "no row is chosen now";
}

}  // namespace
