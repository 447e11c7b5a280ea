#pragma once

#include <string>

#include "ModeSet.h"

// A whole breathing pattern as Change Rate and Special Modes make it lasting
// together: the rate in hundredths of a breath per minute, and the shares
// and holds of one breath.
struct BreathingPattern {
  int rate = 0;
  ModeSet set;

  bool operator==(const BreathingPattern&) const = default;
};

// One of the user's own patterns, under the name it was saved as.
struct NamedPattern {
  std::string name;
  BreathingPattern pattern;

  bool operator==(const NamedPattern&) const = default;
};
