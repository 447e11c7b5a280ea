#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "CivilDate.h"

// The practice log: a plain comma-separated file that a spreadsheet opens,
// one row a day with the minutes of play and the sessions of that day. It is
// read as outside input: a line that is not a row is kept as it is, never
// rewritten, and a row that reads is only ever added to. A row holds at most
// what a day can: its 1440 minutes; one that claims more is no row.
namespace practice_log {

inline constexpr char kHeader[] = "date,minutes,sessions";
// A day's 1440 minutes, in tenths.
inline constexpr int64_t kMostDayTenths = 1440 * 10;
// As many sessions as a row's seven digits can name.
inline constexpr int64_t kMostDaySessions = 9999999;
// A log larger than this is no log of days: it is neither read nor written.
inline constexpr std::size_t kLargestLogBytes = 4 * 1024 * 1024;
// The chart's days, today the last.
inline constexpr int kChartDays = 14;

struct DayTotal {
  // Tenths of a minute.
  int64_t minutesTenths = 0;
  int64_t sessions = 0;

  bool operator==(const DayTotal&) const = default;
};

// Each day's readable rows, summed, by day number; a day's sum holds no more
// than a day can.
[[nodiscard]] std::map<int64_t, DayTotal> Read(std::string_view text);

// text with one session of minutesTenths added to day's row, the first
// readable row of that day, or a row of its own at the end; a row already
// holding a whole day stays full. Every other line stays exactly as it was;
// a log without text gets the header first. None when the result would be
// larger than a log can be, or day cannot be written as a row that reads:
// nothing is ever written that the next reading would skip.
[[nodiscard]] std::optional<std::string> AddSession(std::string_view text, const CivilDate& day,
                                                    int64_t minutesTenths);

// Minutes with one decimal, as the log holds them: 125 tenths are "12.5".
[[nodiscard]] std::string MinutesText(int64_t tenths);
// Minutes as a person reads them: "12.5 minutes", "10 minutes", "1 minute".
[[nodiscard]] std::string MinutesPhrase(int64_t tenths);

// What the session dialog shows of the log.
struct Summary {
  // Oldest first; the last is today.
  std::array<int64_t, kChartDays> lastDaysTenths{};
  int64_t todayTenths = 0;
  // Days in a row with any practice up to today, or up to yesterday while
  // today has none yet.
  int streakDays = 0;
};
[[nodiscard]] Summary Summarise(const std::map<int64_t, DayTotal>& days, const CivilDate& today);

}  // namespace practice_log
