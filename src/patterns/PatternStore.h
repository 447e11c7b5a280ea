#pragma once

#include "PatternKeeper.h"
#include "SettingsStore.h"

// The user's own patterns as values of the Patterns key under the settings
// key, one a pattern: the value's name is the pattern's, its text the
// pattern's five values (PatternText.h). They follow the settings: read from
// the key the store reads, written to the key it writes, so a standard user's
// go with the rest into the copy under HKEY_CURRENT_USER. A value that does
// not read as a pattern is left as it is.
class CPatternStore final : public CPatternKeeper {
 public:
  CPatternStore() = default;
  explicit CPatternStore(const CSettingsStore& store) : store_(store) {}

  [[nodiscard]] SavedPatterns Saved() const override;
  bool Save(const std::string& name, const BreathingPattern& pattern) override;
  bool Delete(const std::string& name) override;

 private:
  CSettingsStore store_;
};
