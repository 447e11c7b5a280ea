/*
 * Checks that holds set for different reasons are kept apart: releasing one leaves the other in
 * force, so the pacer plays again only once both are released, whichever of the two is released
 * first.
 */
#include "PlaybackHold.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaybackHoldTest, ThePacerPlaysOnlyWhenNeitherTheUserNorAnUnseenDesktopHoldsIt) {
  CPlaybackHold hold;
  EXPECT_TRUE(hold.Plays());
  hold.Hold(HoldReason::kUser);
  hold.Hold(HoldReason::kDesktopUnseen);
  hold.Release(HoldReason::kDesktopUnseen);
  EXPECT_FALSE(hold.Plays()) << "an unlock does not end the user's pause";
  EXPECT_TRUE(hold.Holds(HoldReason::kUser));
  EXPECT_FALSE(hold.Holds(HoldReason::kDesktopUnseen));
  hold.Hold(HoldReason::kDesktopUnseen);
  hold.Release(HoldReason::kUser);
  EXPECT_FALSE(hold.Plays()) << "a resume while locked waits for the unlock";
  hold.Release(HoldReason::kDesktopUnseen);
  EXPECT_TRUE(hold.Plays());
}

}  // namespace
