/*
 * Brings values from outside the program into the range the matching dialog's rules allow. A value
 * inside its range, ends included, comes back unchanged; one outside becomes the nearer end.
 */
#include "StoredValueLimits.h"

#include <algorithm>

#include "ChangeAppearanceRules.h"
#include "ChangeRateRules.h"
#include "YourSpecialModeRules.h"

namespace stored_value_limits {
namespace {

int Share(int tenths) {
  return std::clamp(tenths, CYourSpecialModeRules::kLeastShare, CYourSpecialModeRules::kMostShare);
}

int Pause(int milliseconds) {
  return std::clamp(milliseconds, CYourSpecialModeRules::kShortestPause,
                    CYourSpecialModeRules::kLongestPause);
}

}  // namespace

int Rate(int hundredths) {
  return std::clamp(hundredths, CChangeRateRules::kSlowest, CChangeRateRules::kFastest);
}

// The shares are limited separately and not brought to a common total. The values go in by
// position, so their order must stay that of ModeSet.
ModeSet Pattern(const ModeSet& pattern) {
  return {Share(pattern.inhale), Share(pattern.exhale), Pause(pattern.pauseIn), Pause(pattern.pauseEx)};
}

int Opacity(int tenths) {
  return std::clamp(tenths, CChangeAppearanceRules::kInvisible, CChangeAppearanceRules::kSolid);
}

int Scale(int percent) {
  return std::clamp(percent, CChangeAppearanceRules::kSmallestScale, CChangeAppearanceRules::kLargestScale);
}

}  // namespace stored_value_limits
