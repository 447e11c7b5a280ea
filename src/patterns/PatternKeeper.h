#pragma once

#include <string>

#include "BreathingPattern.h"
#include "SavedPatterns.h"

// Where the user's own patterns are kept: the settings key's Patterns key in
// the program, a list in memory in the tests.
class CPatternKeeper {
 public:
  [[nodiscard]] virtual SavedPatterns Saved() const = 0;
  // Writes the pattern under the name, over a value of that name; false when
  // it could not be written.
  virtual bool Save(const std::string& name, const BreathingPattern& pattern) = 0;
  // Removes the value of that name; false when it could not be removed.
  virtual bool Delete(const std::string& name) = 0;

 protected:
  ~CPatternKeeper() = default;
};
