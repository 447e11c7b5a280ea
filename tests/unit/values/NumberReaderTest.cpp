/*
 * Checks the two text-to-integer readers against tables of input and expected result.
 * ReadScaledDecimal keeps the fraction until after scaling, while ReadScaledWhole stops at the
 * first character that is not part of a whole number. Both skip leading blanks and tabs, ignore
 * trailing text, give 0 where no number starts and stop at the int32 limits instead of wrapping.
 */
#include "NumberReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct Reading {
  const char* text;
  std::int32_t hundredths;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is listed by its text and
// not as raw bytes.
void PrintTo(const Reading& r, std::ostream* out) { *out << '"' << r.text << '"'; }

class BoxNumberTest : public ::testing::TestWithParam<Reading> {};

TEST_P(BoxNumberTest, ReadsTheLongestLeadingDecimalNumberTimesAHundredTruncated) {
  EXPECT_EQ(ReadScaledDecimal(GetParam().text, 100), GetParam().hundredths) << '"' << GetParam().text << '"';
}

constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();

// 0.29 and 8.7 have no exact binary form: times a hundred they come out just under 29 and 870 in
// double, and truncation makes them 28 and 869.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoxNumberTest,
    ::testing::Values(Reading{"8.5", 850}, Reading{"12.0", 1200}, Reading{"9", 900}, Reading{"", 0},
                      Reading{"abc", 0}, Reading{"-", 0}, Reading{".", 0}, Reading{" \t 7.5", 750},
                      Reading{"+6", 600}, Reading{"-0.3", -30}, Reading{"10abc", 1000}, Reading{"7.5.3", 750},
                      Reading{".5", 50}, Reading{"5.", 500}, Reading{"1e1", 1000}, Reading{"2.5E-1", 25},
                      Reading{"1e", 100}, Reading{"1e+", 100}, Reading{"0.29", 28}, Reading{"8.7", 869},
                      Reading{"inf", 0}, Reading{"nan", 0}, Reading{"0x10", 0},
                      Reading{"21474836.48", kHighest}, Reading{"-21474836.49", kLowest},
                      Reading{"1e400", kHighest}, Reading{"-1e20", kLowest}, Reading{"1e-400", 0}));

TEST(BoxNumberScaleTest, ScalesByTheGivenFactor) { EXPECT_EQ(ReadScaledDecimal("5.0", 1000), 5000); }

}  // namespace

namespace {

struct WholeReading {
  const char* text;
  int scale;
  std::int32_t value;
};

void PrintTo(const WholeReading& r, std::ostream* out) { *out << '"' << r.text << "\" times " << r.scale; }

class WholeBoxNumberTest : public ::testing::TestWithParam<WholeReading> {};

TEST_P(WholeBoxNumberTest, ReadsTheLongestLeadingWholeNumberTimesTheScale) {
  EXPECT_EQ(ReadScaledWhole(GetParam().text, GetParam().scale), GetParam().value)
      << '"' << GetParam().text << '"';
}

// The fraction goes before the scaling, so 45.7 times 10 is 450 and not 457. 214748365 fits an
// int32 but ten times it, 2147483650, is three too many and gives the maximum.
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeBoxNumberTest,
    ::testing::Values(WholeReading{"45", 10, 450}, WholeReading{"45.7", 10, 450}, WholeReading{"", 10, 0},
                      WholeReading{"-", 10, 0}, WholeReading{"-5", 10, -50}, WholeReading{"+7", 1, 7},
                      WholeReading{" \t 80", 1, 80}, WholeReading{"12abc", 1, 12}, WholeReading{"abc", 1, 0},
                      WholeReading{"1e3", 1, 1}, WholeReading{"0x10", 1, 0},
                      WholeReading{"214748365", 10, std::numeric_limits<std::int32_t>::max()},
                      WholeReading{"-99999999999999999999", 1, std::numeric_limits<std::int32_t>::min()}));

}  // namespace
