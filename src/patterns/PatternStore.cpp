#include "PatternStore.h"

#include "PatternText.h"

namespace {
constexpr char kPatternsKey[] = "Patterns";
}  // namespace

SavedPatterns CPatternStore::Saved() const { return Read(Reading::kEveryValue); }

SavedPatterns CPatternStore::Offered() const { return Read(Reading::kUntilFull); }

SavedPatterns CPatternStore::Read(Reading reading) const {
  const CSettingsKey settings = store_.OpenForReading();
  const CRegistryKey patterns = settings.OpenSubkey(kPatternsKey, KEY_READ);
  SavedPatterns saved;
  patterns.ForEachValue([&](const std::string& name, const RegistryValue& value) {
    saved.Take({name, value.text, value.isText});
    return reading == Reading::kEveryValue || !saved.IsFull();
  });
  saved.SortByName();
  return saved;
}

bool CPatternStore::Save(const std::string& name, const BreathingPattern& pattern) {
  const CSettingsKey settings = store_.OpenForWriting();
  return settings.CreateSubkey(kPatternsKey).WriteText(name.c_str(), PatternValueText(pattern));
}

bool CPatternStore::Delete(const std::string& name) {
  const CSettingsKey settings = store_.OpenForWriting();
  return settings.OpenSubkey(kPatternsKey, KEY_SET_VALUE).DeleteValue(name.c_str());
}
