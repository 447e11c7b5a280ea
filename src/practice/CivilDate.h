#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A day of the calendar, as the practice log names it: year, month 1 to 12,
// day 1 to the month's last.
struct CivilDate {
  int year = 1970;
  int month = 1;
  int day = 1;

  bool operator==(const CivilDate&) const = default;
};

namespace civil_date {

// Days since 1970-01-01 (negative before it), so that days can be counted
// and stepped across months and years.
[[nodiscard]] int64_t DayNumber(const CivilDate& date);
[[nodiscard]] CivilDate FromDayNumber(int64_t dayNumber);

// YYYY-MM-DD, exactly: four digits, two, two, a real day of that month.
[[nodiscard]] std::optional<CivilDate> ParseIso(std::string_view text);
[[nodiscard]] std::string IsoText(const CivilDate& date);

}  // namespace civil_date
