/*
 * Runs the frame stepper for a number of steps and compares the frames shown, or the raw
 * positions, with written-out sequences. All playback state is in one signed position that
 * StepPingPong changes by reference. A negative position is the way back, its size being the frame
 * shown.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "PingPong.h"

namespace {

// Frames are unsigned, so -1 cannot clash with one.
constexpr int kNone = -1;

// Takes the position by value, so each call is a separate run.
std::vector<int> Shown(int32_t position, uint32_t frameCount, int steps) {
  std::vector<int> shown;
  for (int i = 0; i < steps; ++i) {
    const std::optional<uint32_t> frame = StepPingPong(position, frameCount);
    shown.push_back(frame ? static_cast<int>(*frame) : kNone);
  }
  return shown;
}

TEST(PingPongTest, PlaysForwardThenBackShowingEachEndOncePerTurn) {
  EXPECT_EQ(Shown(0, 4, 13), (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0}));
  EXPECT_EQ(Shown(0, 3, 9), (std::vector<int>{0, 1, 2, 1, 0, 1, 2, 1, 0}));
  EXPECT_EQ(Shown(0, 2, 5), (std::vector<int>{0, 1, 0, 1, 0}));
}

TEST(PingPongTest, ReturnTripPositionsAreNegative) {
  int32_t position = 0;
  std::vector<int32_t> positions;
  for (int i = 0; i < 7; ++i) {
    (void)StepPingPong(position, 4);
    positions.push_back(position);
  }
  // With four frames, position 4 shows frame 2 and jumps to -1, which shows frame 1 and moves to
  // 0.
  EXPECT_EQ(positions, (std::vector<int32_t>{1, 2, 3, 4, -1, 0, 1}));
}

TEST(PingPongTest, AnUnplayedPositionStartsOnTheFrameBeforeTheLast) {
  EXPECT_EQ(Shown(INT32_MAX, 5, 4), (std::vector<int>{3, 2, 1, 0}));
}

TEST(PingPongTest, OneFrameShowsOnceAndNoFramesNever) {
  EXPECT_EQ(Shown(0, 1, 4), (std::vector<int>{0, kNone, kNone, kNone}));
  EXPECT_EQ(Shown(INT32_MAX, 1, 2), (std::vector<int>{kNone, kNone}));
  EXPECT_EQ(Shown(0, 0, 3), (std::vector<int>{kNone, kNone, kNone}));
}

TEST(PingPongTest, PositionsSetFromOutsideStepWithoutOverflow) {
  // INT32_MIN has no positive counterpart in 32 bits.
  int32_t position = INT32_MIN;
  EXPECT_EQ(StepPingPong(position, 3), std::nullopt);
  EXPECT_EQ(position, INT32_MIN + 1);
  // Past the frames on the return trip: nothing shown until it comes back.
  EXPECT_EQ(Shown(-4, 3, 5), (std::vector<int>{kNone, kNone, 2, 1, 0}));
}

}  // namespace
