#pragma once

#include "PatternKeeper.h"
#include "SettingsStore.h"

// The user's own patterns as values of the Patterns key under the settings
// key, one a pattern: the value's name is the pattern's, its text (of the
// registry's text type) the pattern's five values (PatternText.h). They follow the settings: read from
// the key the store reads, written to the key it writes, so a standard user's
// go with the rest into the copy under HKEY_CURRENT_USER. A value that does
// not read as a pattern is left as it is.
class CPatternStore final : public CPatternKeeper {
 public:
  CPatternStore() = default;
  explicit CPatternStore(const CSettingsStore& store) : store_(store) {}

  [[nodiscard]] SavedPatterns Saved() const override;
  // The patterns offered, as Saved has them, read only until there are as
  // many as may be offered: a key of thousands of values opens the menu as
  // fast as one of a few. Its otherNames are those read on the way.
  [[nodiscard]] SavedPatterns Offered() const;
  bool Save(const std::string& name, const BreathingPattern& pattern) override;
  bool Delete(const std::string& name) override;

 private:
  enum class Reading { kEveryValue, kUntilFull };
  [[nodiscard]] SavedPatterns Read(Reading reading) const;

  CSettingsStore store_;
};
