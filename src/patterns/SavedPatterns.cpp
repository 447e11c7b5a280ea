#include "SavedPatterns.h"

#include <algorithm>

#include "BuiltInPatterns.h"
#include "PatternName.h"
#include "PatternText.h"

namespace {

std::optional<NamedPattern> AsPattern(const PatternValue& value) {
  if (!value.text || !value.isText) return std::nullopt;
  // A name typed by hand must be one the save dialog would keep as it is.
  const std::optional<std::string> tidy = TidyPatternName(value.name);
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

void SavedPatterns::Take(PatternValue value) {
  std::optional<NamedPattern> pattern = IsFull() ? std::nullopt : AsPattern(value);
  if (pattern)
    patterns.push_back(std::move(*pattern));
  else
    otherNames.push_back(std::move(value.name));
}

void SavedPatterns::SortByName() {
  std::sort(patterns.begin(), patterns.end(), [](const NamedPattern& a, const NamedPattern& b) {
    return PatternNameComesFirst(a.name, b.name);
  });
}

SavedPatterns ReadSavedPatterns(const std::vector<PatternValue>& values) {
  SavedPatterns saved;
  for (const PatternValue& value : values) saved.Take(value);
  saved.SortByName();
  return saved;
}

std::vector<std::string> KnownPatternNames(const SavedPatterns& saved) {
  std::vector<std::string> names;
  for (const BuiltInPattern& builtIn : kBuiltInPatterns) names.emplace_back(builtIn.id);
  for (const NamedPattern& pattern : saved.patterns) names.push_back(pattern.name);
  return names;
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
