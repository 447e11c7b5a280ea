#include "PatternMenu.h"

#include "BuiltInPatterns.h"
#include "CommandIds.h"
#include "PatternName.h"
#include "PatternText.h"

static_assert(kBuiltInPatternCount <= command::range::kBuiltInPatterns.Size(),
              "the built-ins' commands leave their range");
static_assert(kMostSavedPatterns <= command::range::kSavedPatterns.Size(),
              "the saved patterns' commands leave their range");

std::vector<PatternMenuItem> PatternMenuItems(const SavedPatterns& saved, const BreathingPattern& current) {
  std::vector<PatternMenuItem> items;
  bool checked = false;
  const auto add = [&](std::string text, unsigned command, const BreathingPattern& pattern) {
    const bool alike = !checked && StoredAlike(pattern, current);
    checked = checked || alike;
    items.push_back({std::move(text), command, alike});
  };
  for (std::size_t i = 0; i < kBuiltInPatternCount; ++i)
    add(kBuiltInPatterns[i].menuText, command::kPatternFirst + static_cast<unsigned>(i),
        kBuiltInPatterns[i].pattern);
  if (!saved.patterns.empty()) items.push_back({});
  for (std::size_t i = 0; i < saved.patterns.size() && i < kMostSavedPatterns; ++i)
    add(PatternMenuText(saved.patterns[i].name), command::kSavedPatternFirst + static_cast<unsigned>(i),
        saved.patterns[i].pattern);
  items.push_back({});
  return items;
}

std::optional<BreathingPattern> PatternOfCommand(unsigned command, const SavedPatterns& saved) {
  // With five built-ins, offsets 0 to 4 from kPatternFirst pass; offset 2 gives the "Longer
  // exhale, 4-6" pattern.
  if (command >= command::kPatternFirst && command < command::kPatternFirst + kBuiltInPatternCount)
    return kBuiltInPatterns[command - command::kPatternFirst].pattern;
  if (command >= command::kSavedPatternFirst &&
      command < command::kSavedPatternFirst + saved.patterns.size() &&
      command < command::kSavedPatternFirst + kMostSavedPatterns)
    return saved.patterns[command - command::kSavedPatternFirst].pattern;
  return std::nullopt;
}
