/*
 * Converts dates to day numbers and back, and to and from their ISO text. The two day-number
 * functions undo each other; both count the year from March, which puts the leap day at the year's
 * end, where it shifts no other month. ParseIso admits only days that exist, while DayNumber takes
 * its date unchecked.
 */
#include "CivilDate.h"

#include <cstdio>

namespace civil_date {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The digits of text as a number; none unless every character is a digit.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// The proleptic Gregorian calendar counted in eras of 400 years, which
// repeat exactly.
int64_t DayNumber(const CivilDate& date) {
  // For 1970-01-01 the year is 1969, era 4, year 369 of it, day 306 from March: day 135080 of the
  // era, and 4 * 146097 + 135080 - 719468 is 0.
  const int64_t year = date.month <= 2 ? date.year - 1 : date.year;
  // Division truncates towards zero, so a negative year is shifted first: year -1 gives -400 /
  // 400, era -1, not 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
  const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CivilDate FromDayNumber(int64_t dayNumber) {
  const int64_t shifted = dayNumber + 719468;
  const int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const int64_t dayOfEra = shifted - era * 146097;
  // The corrections take out the leap days. For the era's last day, 146096, they leave 145999,
  // which is year 399; a plain division by 365 would give 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

std::optional<CivilDate> ParseIso(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int> year = Digits(text.substr(0, 4));
  const std::optional<int> month = Digits(text.substr(5, 2));
  const std::optional<int> day = Digits(text.substr(8, 2));
  // The month is checked before the day because DaysInMonth uses it as an index into its table.
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month))
    return std::nullopt;
  return CivilDate{*year, *month, *day};
}

std::string IsoText(const CivilDate& date) {
  char text[32] = {};
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace civil_date
