#pragma once

#include <cstddef>

#include "BreathingPattern.h"

// The patterns that come with the program, in the order the tray menu lists
// them: each with its menu text and the id the command line knows it by.
struct BuiltInPattern {
  const char* menuText;
  const char* id;
  BreathingPattern pattern;
};

inline constexpr BuiltInPattern kBuiltInPatterns[] = {
    {"Resonance, 6 a minute", "resonance", {600, {500, 500, 0, 0}}},
    {"Slow resonance, 5.5 a minute", "slow-resonance", {550, {500, 500, 0, 0}}},
    {"Longer exhale, 4-6", "longer-exhale", {600, {400, 600, 0, 0}}},
    {"Box breathing, 4-4-4-4", "box", {750, {500, 500, 4000, 4000}}},
    {"4-7-8 breathing", "4-7-8", {500, {330, 670, 7000, 0}}},
};
inline constexpr std::size_t kBuiltInPatternCount = sizeof kBuiltInPatterns / sizeof kBuiltInPatterns[0];
