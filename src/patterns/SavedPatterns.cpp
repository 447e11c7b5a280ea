/*
 * Sorts the values of the Patterns key into patterns that can be offered and names that are merely
 * taken, and looks patterns up by name. Each value ends up in exactly one of the two lists, so a
 * name that cannot be offered is still known to be in use.
 */
#include "SavedPatterns.h"

#include <algorithm>

#include "BuiltInPatterns.h"
#include "PatternName.h"
#include "PatternText.h"

namespace {

std::optional<NamedPattern> AsPattern(const PatternValue& value) {
  if (!value.text) return std::nullopt;
  // A name typed by hand must be one the save dialog would keep as it is.
  const std::optional<std::string> tidy = TidyPatternName(value.name);
  // A name with a blank before it differs from its tidy form, so its value goes to the other
  // names.
  if (!tidy || *tidy != value.name || IsBuiltInPatternName(value.name)) return std::nullopt;
  const std::optional<BreathingPattern> pattern = ReadPatternValue(*value.text);
  if (!pattern) return std::nullopt;
  return NamedPattern{value.name, *pattern};
}

}  // namespace

const NamedPattern* SavedPatterns::Named(std::string_view name) const {
  // The pointer returned is into patterns and holds only while that vector is unchanged.
  for (const NamedPattern& saved : patterns)
    if (SamePatternName(saved.name, name)) return &saved;
  return nullptr;
}

bool SavedPatterns::NameIsTakenByOther(std::string_view name) const {
  return std::any_of(otherNames.begin(), otherNames.end(),
                     [name](const std::string& other) { return SamePatternName(other, name); });
}

SavedPatterns ReadSavedPatterns(const std::vector<PatternValue>& values) {
  SavedPatterns saved;
  for (const PatternValue& value : values) {
    if (std::optional<NamedPattern> pattern = AsPattern(value))
      saved.patterns.push_back(std::move(*pattern));
    else
      saved.otherNames.push_back(value.name);
  }
  std::sort(saved.patterns.begin(), saved.patterns.end(), [](const NamedPattern& a, const NamedPattern& b) {
    return PatternNameComesFirst(a.name, b.name);
  });
  // Beyond the most there may be, a pattern is kept but not offered.
  while (saved.patterns.size() > kMostSavedPatterns) {
    // With 32 readable patterns the last two in name order move over. The name is copied first,
    // since pop_back destroys it.
    saved.otherNames.push_back(saved.patterns.back().name);
    saved.patterns.pop_back();
  }
  return saved;
}

std::optional<BreathingPattern> PatternCalled(std::string_view idOrName, const SavedPatterns& saved) {
  // The ids of all built-ins are tried before any menu text, so an id wins over another built-in's
  // equal text.
  for (const BuiltInPattern& builtIn : kBuiltInPatterns)
    if (SamePatternName(idOrName, builtIn.id)) return builtIn.pattern;
  for (const BuiltInPattern& builtIn : kBuiltInPatterns)
    if (SamePatternName(idOrName, builtIn.menuText)) return builtIn.pattern;
  if (const NamedPattern* named = saved.Named(idOrName)) return named->pattern;
  return std::nullopt;
}
