/*
 * Checks the conversion between calendar dates and a running day number that is 0 on 1 January
 * 1970, and the strict reading and writing of dates as ten-character text.
 */
#include "CivilDate.h"

#include <gtest/gtest.h>

namespace {

TEST(CivilDateTest, DayNumbersStepAcrossMonthsYearsAndLeapDays) {
  EXPECT_EQ(civil_date::DayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(civil_date::DayNumber({2000, 3, 1}) - civil_date::DayNumber({2000, 2, 28}), 2) << "2000 leaps";
  EXPECT_EQ(civil_date::DayNumber({1900, 3, 1}) - civil_date::DayNumber({1900, 2, 28}), 1) << "1900 does not";
  EXPECT_EQ(civil_date::FromDayNumber(civil_date::DayNumber({2026, 12, 31}) + 1), (CivilDate{2027, 1, 1}));
  // Reaches about 2190 years either side of 1970; the step of 997, a prime, keeps the samples from
  // settling on the same weekday or month.
  for (int64_t day = -800000; day < 800000; day += 997)
    ASSERT_EQ(civil_date::DayNumber(civil_date::FromDayNumber(day)), day);
}

TEST(CivilDateTest, ReadsOnlyRealDaysWrittenInFull) {
  EXPECT_EQ(civil_date::ParseIso("2024-02-29"), (CivilDate{2024, 2, 29}));
  EXPECT_EQ(civil_date::IsoText({2026, 3, 7}), "2026-03-07");
  for (const char* text : {"2023-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-4-01", "2026/04/01",
                           "2026-04-01 ", "+026-04-01", "2026-04-0x", ""})
    EXPECT_FALSE(civil_date::ParseIso(text).has_value()) << text;
}

}  // namespace
