/*
 * Fixes when a link counts as hovered: a rectangle test with inclusive edges, and a state that
 * moves set and polls clear.
 */
#include "HoverRule.h"

#include <gtest/gtest.h>

namespace {

TEST(HoverEdgeTest, TheRightAndBottomEdgesCountAsInside) {
  const ScreenRect link{100, 50, 229, 63};
  struct Case {
    long x, y;
    bool over;
  };
  // The Windows function PtInRect leaves out the right and bottom edges; here 229 and 63 are
  // inside, 230 and 64 outside.
  const Case cases[] = {
      {100, 50, true}, {229, 63, true},  {229, 50, true},  {100, 63, true},  {150, 55, true},
      {99, 55, false}, {230, 55, false}, {150, 49, false}, {150, 64, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PointerIsOver(link, c.x, c.y), c.over) << c.x << ", " << c.y;
}

TEST(HoverStateTest, APollTurnsTheLinkBackOnlyOnceThePointerHasLeftAfterAMove) {
  CHoverState hover;
  EXPECT_FALSE(hover.PollFindsLeft(false)) << "never hovered: nothing to undo";

  hover.PointerMoved();
  EXPECT_FALSE(hover.PollFindsLeft(true)) << "still over it: stays red";
  EXPECT_TRUE(hover.Hovering());
  EXPECT_TRUE(hover.PollFindsLeft(false));
  EXPECT_FALSE(hover.Hovering());
  EXPECT_FALSE(hover.PollFindsLeft(false)) << "drawn blue once, not at every poll";

  // A new move arms the state again after it was cleared.
  hover.PointerMoved();
  EXPECT_TRUE(hover.PollFindsLeft(false));
}

}  // namespace
