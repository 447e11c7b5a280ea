/*
 * Pins the arithmetic that turns stored integers into the units the pacer is given, such as
 * hundredths into a rate, and one conversion back from a float percent to a whole one. The tests
 * share no state and call plain functions, so their order does not matter. Extreme ints are fed in
 * to fix what happens at the ends of the range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "PacerHandover.h"

namespace {

using namespace pacer_handover;

TEST(PacerHandoverTest, RateIsHundredthsScaledBySinglePrecisionHundredth) {
  EXPECT_FLOAT_EQ(Rate(750), 7.5f);
  EXPECT_FLOAT_EQ(Rate(1000), 10.0f);
  EXPECT_FLOAT_EQ(Rate(625), 6.25f);
  EXPECT_FLOAT_EQ(Rate(1), 0.01f);
}

TEST(PacerHandoverTest, RateWithoutTimingPlaysTheDefaultRateSoNothingDividesByZero) {
  for (int bpm : {0, -1, -750, INT_MIN}) EXPECT_FLOAT_EQ(Rate(bpm), 7.5f) << bpm;
}

TEST(PacerHandoverTest, InhalePercentIsTenthsOfAPercent) {
  EXPECT_FLOAT_EQ(InhalePercent(500), 50.0f);
  EXPECT_FLOAT_EQ(InhalePercent(300), 30.0f);
  EXPECT_FLOAT_EQ(InhalePercent(805), 80.5f);
  // The pacer window clamps the share itself; out-of-range values pass as they are.
  EXPECT_FLOAT_EQ(InhalePercent(-100), -10.0f);
}

TEST(PacerHandoverTest, PausesPassInMillisecondsAndANegativeOneIsNoHold) {
  EXPECT_EQ(Pause(5000), 5000);
  EXPECT_EQ(Pause(0), 0);
  EXPECT_EQ(Pause(-1), 0);
  EXPECT_EQ(Pause(INT_MIN), 0);
}

struct AlphaCase {
  int opacity;
  int alpha;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AlphaCase.
void PrintTo(const AlphaCase& c, std::ostream* out) {
  *out << "opacity " << c.opacity << " gives " << c.alpha;
}

class AlphaTest : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(AlphaTest, TruncatesOpacityTimes255Over1000) {
  EXPECT_EQ(Alpha(GetParam().opacity), GetParam().alpha);
}

// 500 * 255 / 1000 is 127.5 and truncates to 127; 3 gives 0.765, hence 0, and 4 gives 1.02, hence
// 1. INT_MAX times 255 does not fit an int, so the limit has to act before an int product is
// formed.
INSTANTIATE_TEST_SUITE_P(Cases, AlphaTest,
                         ::testing::Values(AlphaCase{500, 127}, AlphaCase{1000, 255}, AlphaCase{0, 0},
                                           AlphaCase{200, 51}, AlphaCase{3, 0}, AlphaCase{4, 1},
                                           AlphaCase{999, 254}, AlphaCase{1001, 255}, AlphaCase{INT_MAX, 255},
                                           AlphaCase{-10, 0}, AlphaCase{INT_MIN, 0}));

TEST(PacerHandoverTest, ScaleFactorIsWholePercentTimesTheHundredth) {
  EXPECT_FLOAT_EQ(ScaleFactor(100), 1.0f);
  EXPECT_FLOAT_EQ(ScaleFactor(250), 2.5f);
  EXPECT_FLOAT_EQ(ScaleFactor(10), 0.1f);
  EXPECT_FLOAT_EQ(ScaleFactor(-50), -0.5f);
}

TEST(PacerHandoverTest, AWindowsPercentIsStoredAsTheNearestWholeOneAndNeverOverflows) {
  // Halves go away from zero: adding 0.5 and truncating would turn -2.5 into -2 instead of -3.
  EXPECT_EQ(WholePercent(20.859f), 21);
  EXPECT_EQ(WholePercent(42.49f), 42);
  EXPECT_EQ(WholePercent(42.5f), 43);
  // A drop partly outside the work area keeps a centre beyond 0 to 100.
  EXPECT_EQ(WholePercent(-2.5f), -3);
  EXPECT_EQ(WholePercent(104.2f), 104);
  EXPECT_EQ(WholePercent(1e30f), INT_MAX);
  EXPECT_EQ(WholePercent(-1e30f), INT_MIN);
}

}  // namespace
