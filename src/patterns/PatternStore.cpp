/*
 * Carries the user's patterns between the registry and memory. Reading collects the name and text
 * of each value and leaves the sorting out to ReadSavedPatterns; saving and deleting touch one
 * value by its name.
 */
#include "PatternStore.h"

#include <vector>

#include "PatternText.h"

namespace {
constexpr char kPatternsKey[] = "Patterns";
}  // namespace

SavedPatterns CPatternStore::Saved() const {
  const CSettingsKey settings = store_.OpenForReading();
  const CRegistryKey patterns = settings.OpenSubkey(kPatternsKey, KEY_READ);
  std::vector<PatternValue> values;
  for (std::string& name : patterns.ValueNames()) {
    // Read before the name is moved away. A value without readable text is still passed on, so its
    // name counts as taken.
    std::optional<std::string> text = patterns.ReadText(name.c_str());
    values.push_back({std::move(name), std::move(text)});
  }
  return ReadSavedPatterns(values);
}

bool CPatternStore::Save(const std::string& name, const BreathingPattern& pattern) {
  const CSettingsKey settings = store_.OpenForWriting();
  return settings.CreateSubkey(kPatternsKey).WriteText(name.c_str(), PatternValueText(pattern));
}

bool CPatternStore::Delete(const std::string& name) {
  const CSettingsKey settings = store_.OpenForWriting();
  return settings.OpenSubkey(kPatternsKey, KEY_SET_VALUE).DeleteValue(name.c_str());
}
