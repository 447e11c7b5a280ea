#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BreathingPattern.h"

inline constexpr std::size_t kMostSavedPatterns = 30;

// One value of the Patterns key as the store read it: its name, its text
// when it could be read as the settings key's values are, and whether it is
// of the registry's text type.
struct PatternValue {
  std::string name;
  std::optional<std::string> text;
  bool isText = true;
};

// The user's own patterns as the Patterns key holds them: the first 30 in the
// key's order of those text values that read as patterns under a name the
// save dialog could have given, in name order; and the names of every other
// value there, which no save may take, since such a value is never rewritten
// or deleted.
struct SavedPatterns {
  std::vector<NamedPattern> patterns;
  std::vector<std::string> otherNames;

  // Takes the next value in the key's order: as a pattern while there is
  // room for one, otherwise by its name alone.
  void Take(PatternValue value);
  // Puts the patterns in name order, once every value wanted is taken.
  void SortByName();

  // The saved pattern of that name, letters A to Z without regard to case.
  [[nodiscard]] const NamedPattern* Named(std::string_view name) const;
  [[nodiscard]] bool NameIsTakenByOther(std::string_view name) const;
  [[nodiscard]] bool IsFull() const { return patterns.size() >= kMostSavedPatterns; }
};

[[nodiscard]] SavedPatterns ReadSavedPatterns(const std::vector<PatternValue>& values);

// The names the command line knows patterns by, to list when it is given
// another: the built-ins' ids, then the saved patterns' names.
[[nodiscard]] std::vector<std::string> KnownPatternNames(const SavedPatterns& saved);

// The pattern the command line names: a built-in id, then a built-in's menu
// text, then a saved pattern's name, each without regard to case. None when
// nothing has that name.
[[nodiscard]] std::optional<BreathingPattern> PatternCalled(std::string_view idOrName,
                                                            const SavedPatterns& saved);
