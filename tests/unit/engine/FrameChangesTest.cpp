/*
 * Checks how the changed part of a frame is found and carried over to a scaled target.
 * ChangedBounds is compared with a slow pixel-by-pixel search, StretchedRect with several
 * nearest-pixel rules and a table of exact results, and CLastFrame with a short sequence of frames
 * in which each call depends on the copy left by the one before. Rectangles are half-open
 * throughout: right and bottom lie one past the last pixel.
 */
#include "FrameChanges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using frame_changes::ChangedBounds;
using frame_changes::StretchedRect;

// The bounding rectangle of the differing pixels, pixel by pixel.
PixelRect BoundsByEveryPixel(const std::vector<uint32_t>& frame, const std::vector<uint32_t>& before,
                             int32_t width, int32_t height) {
  // Starts inside out, so the first differing pixel sets all four edges and no difference leaves
  // it empty.
  PixelRect bounds{width, height, 0, 0};
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      if (frame[static_cast<size_t>(y * width + x)] == before[static_cast<size_t>(y * width + x)]) continue;
      bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                std::max(bounds.bottom, y + 1)};
    }
  // An inside-out rectangle such as {4, 3, 0, 0} would not equal the plain empty one, so it is
  // replaced before the comparison.
  return bounds.IsEmpty() ? PixelRect{} : bounds;
}

TEST(FrameChangesTest, TheChangedBoundsHoldEveryDifferingPixelAndNoMore) {
  // The fixed seed makes a failing trial come out the same on each run.
  std::mt19937 random(7);
  for (int trial = 0; trial < 400; ++trial) {
    const int32_t width = 1 + static_cast<int32_t>(random() % 24);
    const int32_t height = 1 + static_cast<int32_t>(random() % 24);
    const std::vector<uint32_t> before(static_cast<size_t>(width * height), 0x80402010u);
    std::vector<uint32_t> frame = before;
    // From none to a few changed pixels, anywhere, the corners included.
    const int changes = static_cast<int>(random() % 5);
    // Flips a single bit, so a comparison that ignores part of a pixel is caught. Two flips may
    // hit the same bit and cancel out, which is why the expected bounds come from the frames and
    // not from the positions picked here.
    for (int i = 0; i < changes; ++i) frame[random() % frame.size()] ^= 1u << (random() % 32);
    const PixelRect expected = BoundsByEveryPixel(frame, before, width, height);
    EXPECT_EQ(ChangedBounds(frame.data(), before.data(), static_cast<uint32_t>(width),
                            static_cast<uint32_t>(height)),
              expected)
        << width << " x " << height << ", trial " << trial;
  }
}

TEST(FrameChangesTest, EqualFramesChangeNothingAndAWholeChangeIsTheWholeFrame) {
  const std::vector<uint32_t> before(12, 1u);
  EXPECT_TRUE(ChangedBounds(before.data(), before.data(), 4, 3).IsEmpty());
  const std::vector<uint32_t> other(12, 2u);
  EXPECT_EQ(ChangedBounds(other.data(), before.data(), 4, 3), (PixelRect{0, 0, 4, 3}));
}

// Nearest-pixel rules a stretch may follow: the source pixel under the target
// pixel's centre, under its first edge, or the last one it touches.
using NearestRule = int64_t (*)(int64_t target, int64_t sourceExtent, int64_t targetExtent);
// The centre of target pixel t lies at (2t + 1) / 2, and doubling both sides keeps it in integers.
// With 2 source pixels on 5, target 2 shows 5 * 2 / 10 = 1.
int64_t UnderTheCentre(int64_t t, int64_t s, int64_t n) { return (2 * t + 1) * s / (2 * n); }
int64_t UnderTheFirstEdge(int64_t t, int64_t s, int64_t n) { return t * s / n; }
// The far edge is exclusive, hence the 1 taken off. With 2 source pixels on 5, target 2 gives (6 -
// 1) / 5 = 1, while the first-edge rule gives 4 / 5 = 0, so that pixel may show either source
// pixel.
int64_t LastTouched(int64_t t, int64_t s, int64_t n) { return ((t + 1) * s - 1) / n; }

TEST(FrameChangesTest, TheStretchedRectHoldsEveryTargetPixelThatShowsAChangedOne) {
  for (const NearestRule rule : {&UnderTheCentre, &UnderTheFirstEdge, &LastTouched}) {
    // Goes through every span of every source width up to 12, enlarged and shrunk. The images are
    // one row high, so only the horizontal edges are tested here.
    for (uint32_t source = 1; source <= 12; ++source)
      for (int32_t target = 1; target <= 61; ++target)
        for (int32_t low = 0; low < static_cast<int32_t>(source); ++low)
          for (int32_t high = low + 1; high <= static_cast<int32_t>(source); ++high) {
            const PixelRect changed{low, 0, high, 1};
            const PixelRect stretched = StretchedRect(changed, source, 1, target, 1);
            for (int32_t t = 0; t < target; ++t) {
              const int64_t shown = rule(t, source, target);
              // Only a missing pixel is an error: the stretched rectangle may also cover targets
              // that show no changed pixel under this rule.
              if (shown < low || shown >= high) continue;
              EXPECT_TRUE(t >= stretched.left && t < stretched.right)
                  << source << " to " << target << ", source " << low << ".." << high << ", target " << t;
            }
          }
  }
}

TEST(FrameChangesTest, TheStretchedRectFollowsTheScaledEdges) {
  struct Case {
    PixelRect changed;
    uint32_t sourceWidth;
    uint32_t sourceHeight;
    int32_t targetWidth;
    int32_t targetHeight;
    PixelRect expected;
  };
  // Left and top round down, right and bottom round up. Source pixel 1 of 2 on 5 runs from 2.5 to
  // 5 and becomes 2 to 5; columns 5 to 7 of 40 on 4 run from 0.5 to 0.7 and become 0 to 1.
  const std::vector<Case> cases = {
      {{3, 1, 5, 2}, 10, 4, 50, 20, {15, 5, 25, 10}},  // five times: exactly five per source pixel
      {{3, 1, 5, 2}, 10, 4, 10, 4, {3, 1, 5, 2}},      // unscaled
      {{1, 0, 2, 1}, 2, 1, 5, 3, {2, 0, 5, 3}},        // 2.5 times: the shared middle pixel
      {{5, 0, 7, 4}, 40, 4, 4, 1, {0, 0, 1, 1}},       // a tenth: the one target pixel they touch
      {{0, 0, 200, 200}, 200, 200, 1000, 1000, {0, 0, 1000, 1000}},
      {{0, 0, 0, 0}, 10, 10, 50, 50, {}},  // nothing changed
  };
  for (const Case& c : cases)
    EXPECT_EQ(StretchedRect(c.changed, c.sourceWidth, c.sourceHeight, c.targetWidth, c.targetHeight),
              c.expected)
        << c.changed.left << "," << c.changed.top << " to " << c.targetWidth << " x " << c.targetHeight;
}

TEST(FrameChangesTest, TheLastFrameAnswersWhatChangedSinceTheFrameBefore) {
  CLastFrame last;
  ASSERT_TRUE(last.Allocate(3, 2));
  std::vector<uint32_t> frame(6, 0u);
  EXPECT_TRUE(last.Take(frame.data()).IsEmpty()) << "the copy starts cleared";
  // Index 4 in rows of 3 is x 1, y 1.
  frame[4] = 9;
  EXPECT_EQ(last.Take(frame.data()), (PixelRect{1, 1, 2, 2}));
  EXPECT_TRUE(last.Take(frame.data()).IsEmpty()) << "taken, it is the last frame";
  frame[0] = 9;
  last.Keep(frame.data());
  EXPECT_TRUE(last.Take(frame.data()).IsEmpty()) << "kept without asking";
  // This shows as a change only if Keep really stored the 9 over the earlier 0.
  frame[0] = 0;
  EXPECT_EQ(last.Take(frame.data()), (PixelRect{0, 0, 1, 1}));
}

}  // namespace
