#include "DesktopSight.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Step {
  UnseenReason reason;
  bool holds;
  bool turns;  // the desktop goes from seen to unseen or back
  bool seenAfter;
};

TEST(DesktopSightTest, TheDesktopIsSeenAgainOnlyWhenNoReasonRemains) {
  constexpr auto kLocked = UnseenReason::kSessionLocked;
  constexpr auto kDisplayOff = UnseenReason::kDisplayOff;
  constexpr auto kSuspended = UnseenReason::kSuspended;
  const std::vector<Step> steps = {
      {kLocked, false, false, true},      // an unlock without a lock
      {kLocked, true, true, false},       // locked
      {kLocked, true, false, false},      // locked again
      {kDisplayOff, true, false, false},  // and the display off
      {kLocked, false, false, false},     // unlocked in the dark
      {kDisplayOff, false, true, true},   // the display on
      {kSuspended, true, true, false},    // suspended
      {kDisplayOff, true, false, false},  // the display off while asleep
      {kSuspended, false, false, false},  // resumed, the display still off
      {kDisplayOff, false, true, true},   // and on
      {kSuspended, false, false, true},   // the second of the two resume reports
  };
  CDesktopSight sight;
  EXPECT_TRUE(sight.IsSeen());
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(sight.Note(steps[i].reason, steps[i].holds), steps[i].turns) << "step " << i + 1;
    EXPECT_EQ(sight.IsSeen(), steps[i].seenAfter) << "step " << i + 1;
  }
}

}  // namespace
