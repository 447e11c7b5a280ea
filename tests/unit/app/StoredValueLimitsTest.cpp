/*
 * Checks that stored numbers are forced into the ranges the program accepts, on both sides of each
 * limit and at the extremes of int. Single values go through one limit function each, while a
 * pattern is held field by field.
 */
#include <gtest/gtest.h>

#include <climits>

#include "StoredValueLimits.h"

namespace {

using namespace stored_value_limits;

struct Limited {
  int stored;
  int held;
};

TEST(StoredValueLimitsTest, EachValueIsHeldWithinWhatItsDialogAccepts) {
  const struct {
    const char* value;
    int (*limit)(int);
    // Seven rows fill the array exactly. A missing row would become {0, 0}, which the loop still
    // tests, and Rate and Scale would fail it.
    Limited cases[7];
  } values[] = {
      {"rate",
       Rate,
       {{INT_MIN, 500}, {1, 500}, {499, 500}, {500, 500}, {869, 869}, {1200, 1200}, {INT_MAX, 1200}}},
      {"opacity",
       Opacity,
       {{INT_MIN, 0}, {-1, 0}, {0, 0}, {555, 555}, {1000, 1000}, {1001, 1000}, {INT_MAX, 1000}}},
      {"scale", Scale, {{INT_MIN, 25}, {0, 25}, {24, 25}, {25, 25}, {200, 200}, {201, 200}, {INT_MAX, 200}}},
  };
  for (const auto& value : values)
    for (const Limited& c : value.cases)
      EXPECT_EQ(value.limit(c.stored), c.held) << value.value << " " << c.stored;
}

// Shares stay within 200 to 800 and pauses within 0 to 10000, so 100 and 900 become 200 and 800.
TEST(StoredValueLimitsTest, EachShareAndEachPauseOfAPatternIsHeldWithinItsOwnRange) {
  const struct {
    ModeSet stored;
    ModeSet held;
  } cases[] = {
      {{500, 500, 0, 0}, {500, 500, 0, 0}},
      {{200, 800, 10000, 10000}, {200, 800, 10000, 10000}},
      {{100, 900, 100000, -1500}, {200, 800, 10000, 0}},
      {{900, 100, -1, 10001}, {800, 200, 0, 10000}},
      {{INT_MIN, INT_MAX, INT_MAX, INT_MIN}, {200, 800, 10000, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Pattern(c.stored), c.held)
        << c.stored.inhale << " " << c.stored.exhale << " " << c.stored.pauseIn << " " << c.stored.pauseEx;
}

}  // namespace
