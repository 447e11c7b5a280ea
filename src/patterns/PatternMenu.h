#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BreathingPattern.h"
#include "SavedPatterns.h"

// The tray menu's Patterns sub-menu as it is shown: the built-ins, a
// separator and the user's own patterns when there are any, then a separator
// above "Save current pattern as...", which the menu resource holds.

// An item of the sub-menu; command 0 is the separator.
struct PatternMenuItem {
  std::string text;
  unsigned command = 0;
  bool checked = false;

  bool operator==(const PatternMenuItem&) const = default;
};

// The items above the save item. The first one stored alike with current
// (rate and pattern as the settings key would hold them) carries the check
// mark; with none alike, none does.
[[nodiscard]] std::vector<PatternMenuItem> PatternMenuItems(const SavedPatterns& saved,
                                                            const BreathingPattern& current);

// The pattern a command of these items stands for, saved being the list the
// menu was made from; none for any other command.
[[nodiscard]] std::optional<BreathingPattern> PatternOfCommand(unsigned command, const SavedPatterns& saved);
