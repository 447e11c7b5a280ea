#include "PracticeLog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using practice_log::AddSession;
using practice_log::DayTotal;
using practice_log::Read;

constexpr CivilDate kToday{2026, 12, 19};

int64_t DayOf(int year, int month, int day) { return civil_date::DayNumber({year, month, day}); }

TEST(PracticeLogTest, AFirstSessionWritesTheHeaderAndTheDaysRow) {
  EXPECT_EQ(AddSession("", kToday, 101), "date,minutes,sessions\r\n2026-12-19,10.1,1\r\n");
}

TEST(PracticeLogTest, ASessionIsAddedToItsDaysRowAndANewDayGetsARowAtTheEnd) {
  const std::string log = "date,minutes,sessions\r\n2026-12-18,5,1\r\n2026-12-19,12.5,2\r\n";
  // 12.5 minutes and 30 tenths make 15.5, and the count goes from 2 to 3. The other day's row
  // keeps its "5" instead of being rewritten as "5.0".
  EXPECT_EQ(AddSession(log, kToday, 30), "date,minutes,sessions\r\n2026-12-18,5,1\r\n2026-12-19,15.5,3\r\n");
  EXPECT_EQ(AddSession(log, {2026, 12, 20}, 10),
            "date,minutes,sessions\r\n2026-12-18,5,1\r\n2026-12-19,12.5,2\r\n2026-12-20,1.0,1\r\n");
}

TEST(PracticeLogTest, LinesThatAreNoRowsAreKeptAsTheyAreAndTheFilesLineBreaksStay) {
  const std::string log =
      "date,minutes,sessions\n"
      "2026-12-19,abc,1\n"
      "; my notes, kept\n"
      "2026-02-30,5.0,1\n"
      "2026-12-19,1.25,1\n"
      "\n"
      "2026-12-19,2.0,1,extra\n"
      "2026-12-18,4.0,1";
  const std::string merged = AddSession(log, kToday, 50).value();
  EXPECT_EQ(merged, log + "\n2026-12-19,5.0,1\n") << "not one of the day's lines reads as a row";
  EXPECT_EQ(AddSession(merged, kToday, 5), log + "\n2026-12-19,5.5,2\n");
}

TEST(PracticeLogTest, ALastRowEndingInACarriageReturnAloneStaysReadable) {
  const std::string merged = AddSession("date,minutes,sessions\r\n2026-12-18,3.0,1\r", kToday, 10).value();
  EXPECT_EQ(merged, "date,minutes,sessions\r\n2026-12-18,3.0,1\r\n2026-12-19,1.0,1\r\n");
  EXPECT_EQ(Read(merged).at(DayOf(2026, 12, 18)), (DayTotal{30, 1}));
}

TEST(PracticeLogTest, ReadingSumsEachDaysRowsAndSkipsEverythingElse) {
  // A zero byte among the rest.
  constexpr char kLog[] =
      "date,minutes,sessions\r\n"
      "2026-12-19,10.0,1\r\n"
      "garbage\xff\x00,,\r\n"
      "2026-12-19,2.5,2\r\n"
      "2026-12-01,99999999,1\r\n"
      "2026-12-17,0,0\r\n"
      "2026-12-18,3,1";
  // The length is passed because a plain C string would end at the zero byte; the 1 taken off is
  // the literal's own terminator.
  const auto days = Read(std::string(kLog, sizeof kLog - 1));
  // The row of zeros still makes an entry for the 17th, next to the 18th and 19th.
  EXPECT_EQ(days.size(), 3u);
  EXPECT_EQ(days.at(DayOf(2026, 12, 19)), (DayTotal{125, 3}));
  EXPECT_EQ(days.at(DayOf(2026, 12, 18)), (DayTotal{30, 1}));
  EXPECT_EQ(days.count(DayOf(2026, 12, 1)), 0u) << "a number of too many digits is no row";
}

TEST(PracticeLogTest, ARowHoldsNoMoreThanADaysMinutesAndNothingWrittenIsLeftUnread) {
  const std::string header = "date,minutes,sessions\r\n";
  // Beyond a day's 1440 minutes, a row is no row: kept, and a row of its own
  // is added for the session.
  const std::string beyond = header + "2027-01-04,9999999.9,9999999\r\n2027-01-04,1440.1,1\r\n";
  EXPECT_EQ(Read(beyond).count(DayOf(2027, 1, 4)), 0u);
  EXPECT_EQ(AddSession(beyond, {2027, 1, 4}, 10), beyond + "2027-01-04,1.0,1\r\n");
  const struct {
    const char* row;
    int64_t addedTenths;
    const char* merged;
  } kCases[] = {
      {"2027-01-04,1440.0,1", 5, "2027-01-04,1440.0,2"},
      {"2027-01-04,1439.9,3", 5, "2027-01-04,1440.0,4"},
      {"2027-01-04,10.0,9999999", 5, "2027-01-04,10.5,9999999"},
      {"2027-01-04,10.0,1", 20000, "2027-01-04,1440.0,2"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    const std::optional<std::string> merged =
        AddSession(header + c.row + "\r\n", {2027, 1, 4}, c.addedTenths);
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(*merged, header + c.merged + "\r\n");
    EXPECT_EQ(Read(*merged).count(DayOf(2027, 1, 4)), 1u) << "what is written reads back";
  }
  // A day of several rows holds no more than a day either.
  const auto days = Read(header + "2027-01-04,1000.0,1\r\n2027-01-04,900.0,2\r\n");
  EXPECT_EQ(days.at(DayOf(2027, 1, 4)), (DayTotal{14400, 3}));
  EXPECT_EQ(AddSession("", {10000, 1, 1}, 10), std::nullopt) << "a year of five digits reads as no row";
}

TEST(PracticeLogTest, ALogIsNeverMadeLargerThanALogIsRead) {
  const std::string header = "date,minutes,sessions\r\n";
  const std::string row = "2026-12-18,5.0,1\r\n";
  std::string nearlyFull = header +
                           std::string(practice_log::kLargestLogBytes - header.size() - row.size() - 4, '#') +
                           "\r\n" + row;
  EXPECT_EQ(AddSession(nearlyFull, {2026, 12, 18}, 10).value().size(), nearlyFull.size())
      << "a row written anew in its place fits";
  EXPECT_EQ(AddSession(nearlyFull, kToday, 10), std::nullopt) << "a new row would take it past the limit";
  nearlyFull.resize(practice_log::kLargestLogBytes - 10);
  EXPECT_EQ(AddSession(nearlyFull, kToday, 10), std::nullopt);
}

TEST(PracticeLogTest, MinutesReadAsAPersonSaysThem) {
  const std::pair<int64_t, const char*> kPhrases[] = {
      {0, "0 minutes"}, {10, "1 minute"}, {11, "1.1 minutes"}, {100, "10 minutes"}, {125, "12.5 minutes"}};
  for (const auto& [tenths, phrase] : kPhrases) EXPECT_EQ(practice_log::MinutesPhrase(tenths), phrase);
}

TEST(PracticeLogTest, TheSummaryShowsTheLastFourteenDaysTodayAndTheDaysInARow) {
  std::map<int64_t, DayTotal> days;
  days[DayOf(2026, 12, 19)] = {125, 2};
  days[DayOf(2026, 12, 18)] = {50, 1};
  days[DayOf(2026, 12, 17)] = {10, 1};
  days[DayOf(2026, 12, 15)] = {70, 1};
  days[DayOf(2026, 12, 6)] = {40, 1};  // the oldest day of the chart
  days[DayOf(2026, 12, 5)] = {80, 1};  // one too old
  practice_log::Summary summary = practice_log::Summarise(days, kToday);
  EXPECT_EQ(summary.lastDaysTenths.back(), 125);
  EXPECT_EQ(summary.lastDaysTenths[12], 50);
  EXPECT_EQ(summary.lastDaysTenths.front(), 40);
  EXPECT_EQ(summary.todayTenths, 125);
  EXPECT_EQ(summary.streakDays, 3);
  // Before today's practice, the days up to yesterday still count.
  summary = practice_log::Summarise(days, {2026, 12, 20});
  EXPECT_EQ(summary.todayTenths, 0);
  EXPECT_EQ(summary.streakDays, 3);
  // Neither the 21st nor the day before it has practice, so the streak is broken.
  EXPECT_EQ(practice_log::Summarise(days, {2026, 12, 21}).streakDays, 0);
}

}  // namespace
