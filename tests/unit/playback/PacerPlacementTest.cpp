/*
 * Checks the arithmetic that puts a window on one axis of the work area. A percentage says where
 * the window's centre goes; Place turns it into an origin and a size clamped to the area, and
 * PercentAt goes the other way after a drop. The two must agree to the pixel, or a window would
 * move after being dropped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "PacerPlacement.h"

namespace {

using pacer_placement::BackBufferExtent;
using pacer_placement::ClampScale;
using pacer_placement::PercentAt;
using pacer_placement::Place;
using pacer_placement::Placement;
using pacer_placement::Span;

void ExpectPlacement(Placement actual, int32_t origin, int32_t extent) {
  EXPECT_EQ(actual.origin, origin);
  EXPECT_EQ(actual.extent, extent);
}

TEST(PacerPlacementTest, StartsAtTheBottomCentreOfTheWorkArea) {
  // 1920 x 50 % lands just below 960, and 1040 x 100 % just below 1040, so the
  // window rests on the lower edge.
  ExpectPlacement(Place({0, 1920}, 200, 1.0f, 50.0f), 859, 200);
  // The centre falls on 1039, so the origin would be 979; the clamp moves it to 1040 - 120 = 920.
  ExpectPlacement(Place({0, 1040}, 120, 1.0f, 100.0f), 920, 120);
}

struct PlaceCase {
  // Also becomes the test's name, so it may hold only letters and digits.
  const char* what;
  Span area;
  uint32_t frameExtent;
  float scale;
  float percent;
  int32_t origin;
  int32_t extent;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.what; }

class PlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, KeepsTheWindowInsideTheWorkArea) {
  const PlaceCase& c = GetParam();
  ExpectPlacement(Place(c.area, c.frameExtent, c.scale, c.percent), c.origin, c.extent);
}

// Converting a float this large to an integer is undefined in C++, so the limits must apply before
// the conversion.
constexpr float kHuge = std::numeric_limits<float>::max();

// In the first row 201 x 1.5 is cut to 301, and the centre 959 less half of that, 150, gives 809.
// A window wider than the area is cut to its width and starts at its low edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceTest,
    ::testing::Values(PlaceCase{"ScaledSizeIsTruncated", {0, 1920}, 201, 1.5f, 50.0f, 809, 301},
                      PlaceCase{"FlushWithTheRightEdge", {0, 1920}, 200, 1.0f, 150.0f, 1720, 200},
                      PlaceCase{"FlushWithTheLeftEdge", {0, 1920}, 200, 1.0f, -20.0f, 0, 200},
                      PlaceCase{"WiderThanTheWorkArea", {0, 1920}, 500, 5.0f, 30.0f, 0, 1920},
                      PlaceCase{"WorkAreaAwayFromTheScreenEdge", {100, 1100}, 100, 1.0f, 50.0f, 549, 100},
                      PlaceCase{"ShrunkenWorkAreaPushesItInside", {0, 900}, 120, 1.0f, 100.0f, 780, 120},
                      PlaceCase{
                          "OddExtentHasItsSparePixelRightOfCentre", {0, 1000}, 101, 1.0f, 50.0f, 449, 101},
                      PlaceCase{"PercentageBeyondEveryPixel", {0, 1920}, 200, 1.0f, kHuge, 1720, 200},
                      PlaceCase{"PercentageBelowEveryPixel", {0, 1920}, 200, 1.0f, -kHuge, 0, 200},
                      PlaceCase{"FrameTooWideForAnyWorkArea", {0, 1920}, UINT32_MAX, 5.0f, 50.0f, 0, 1920}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.what); });

TEST(PacerPlacementTest, AWindowDroppedInsideTheWorkAreaStaysWhereItWasDropped) {
  // Every area is wider than the largest extent, 1000, so each pair tries at least some origins.
  // The last one lies at negative coordinates, as a screen left of the main one does.
  for (const Span area : {Span{0, 1920}, Span{0, 1040}, Span{0, 1366}, Span{48, 1080}, Span{-1280, 0}}) {
    for (const int32_t extent : {1, 120, 201, 1000}) {
      for (int32_t origin = area.low; origin + extent <= area.high; ++origin) {
        const float percent = PercentAt(area, origin, extent);
        // Place cuts fractions off, so a percentage even slightly too low would land one pixel
        // early.
        ASSERT_EQ(Place(area, static_cast<uint32_t>(extent), 1.0f, percent).origin, origin)
            << "area " << area.low << ".." << area.high << ", extent " << extent;
      }
    }
  }
}

TEST(PacerPlacementTest, ADropPartlyOutsideKeepsItsCentreAndLandsOnTheNearerEdge) {
  const Span area{0, 1920};
  // The centre is at -150 + 100 = -50, and the percentage is kept below zero, not clamped; Place
  // does the clamping.
  const float left = PercentAt(area, -150, 200);
  EXPECT_LT(left, 0.0f);
  EXPECT_EQ(Place(area, 200, 1.0f, left).origin, 0);
  // The centre is at 1950, past 1920, hence more than 100.
  const float right = PercentAt(area, 1850, 200);
  EXPECT_GT(right, 100.0f);
  EXPECT_EQ(Place(area, 200, 1.0f, right).origin, 1720);
}

TEST(PacerPlacementTest, ScaleIsClampedToATenthAndFiveTimes) {
  EXPECT_FLOAT_EQ(ClampScale(0.05f), 0.1f);
  EXPECT_FLOAT_EQ(ClampScale(0.1f), 0.1f);
  EXPECT_FLOAT_EQ(ClampScale(2.5f), 2.5f);
  EXPECT_FLOAT_EQ(ClampScale(4.99f), 4.99f);
  EXPECT_FLOAT_EQ(ClampScale(5.0f), 5.0f);
  EXPECT_FLOAT_EQ(ClampScale(7.0f), 5.0f);
}

// Unlike Place, which truncates, this rounds: 100.5 goes down to 100 and 101.5 up to 102, the even
// neighbour each time.
TEST(PacerPlacementTest, BackBufferRoundsToTheNearestHalvesToEven) {
  EXPECT_EQ(BackBufferExtent(200, 1.0f), 200);
  EXPECT_EQ(BackBufferExtent(201, 0.5f), 100);    // 100.5
  EXPECT_EQ(BackBufferExtent(203, 0.5f), 102);    // 101.5
  EXPECT_EQ(BackBufferExtent(200, 1.253f), 251);  // 250.6
  EXPECT_EQ(BackBufferExtent(120, 0.1f), 12);
  // A product too large for the result stops at INT32_MAX.
  EXPECT_EQ(BackBufferExtent(UINT32_MAX, 5.0f), INT32_MAX);
}

}  // namespace
