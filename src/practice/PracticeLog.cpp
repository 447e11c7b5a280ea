#include "PracticeLog.h"

#include <algorithm>

namespace practice_log {
namespace {

// A row's numbers stay far from any overflow however many rows are summed.
constexpr std::size_t kMostDigits = 7;

struct Row {
  CivilDate date;
  DayTotal total;
};

std::optional<int64_t> WholeNumber(std::string_view text) {
  // Seven digits make 9999999 the largest number that reads; a longer one makes its line no row.
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Whole minutes, or minutes with one decimal.
std::optional<int64_t> Tenths(std::string_view text) {
  // "12" gives 120 and "12.5" gives 125, while "12.", ".5" and "12.55" are refused.
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) {
    const std::optional<int64_t> whole = WholeNumber(text);
    return whole ? std::optional<int64_t>(*whole * 10) : std::nullopt;
  }
  const std::optional<int64_t> whole = WholeNumber(text.substr(0, point));
  const std::string_view decimal = text.substr(point + 1);
  if (!whole || decimal.size() != 1 || decimal[0] < '0' || decimal[0] > '9') return std::nullopt;
  return *whole * 10 + (decimal[0] - '0');
}

std::optional<Row> ParseRow(std::string_view line) {
  const std::size_t first = line.find(',');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = line.find(',', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::optional<CivilDate> date = civil_date::ParseIso(line.substr(0, first));
  const std::optional<int64_t> tenths = Tenths(line.substr(first + 1, second - first - 1));
  const std::optional<int64_t> sessions = WholeNumber(line.substr(second + 1));
  if (!date || !tenths || !sessions || *tenths > kMostDayTenths) return std::nullopt;
  return Row{*date, {*tenths, *sessions}};
}

std::string RowText(const CivilDate& date, const DayTotal& total) {
  return civil_date::IsoText(date) + "," + MinutesText(total.minutesTenths) + "," +
         std::to_string(total.sessions);
}

// Two totals together, no more than a day holds.
DayTotal DaySum(const DayTotal& one, const DayTotal& other) {
  return {std::min(kMostDayTenths, one.minutesTenths + other.minutesTenths),
          std::min(kMostDaySessions, one.sessions + other.sessions)};
}

// One line of the text: what it holds, without its line break, and whether
// that break is a carriage return and line feed.
struct Line {
  std::string_view text;
  bool carriageReturn = false;
  bool lineFeed = false;
};

// The line that starts at start.
Line LineAt(std::string_view text, std::size_t start) {
  const std::size_t end = text.find('\n', start);
  Line line;
  line.text = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  line.lineFeed = end != std::string_view::npos;
  // One carriage return is taken off at most. A second one stays in the text and makes the row
  // unreadable.
  if (!line.text.empty() && line.text.back() == '\r') {
    line.text.remove_suffix(1);
    line.carriageReturn = true;
  }
  return line;
}

// Puts back what LineAt cut off: "a" with a carriage return and line feed takes 3 characters.
// While start is inside the text a line has at least one character or a break, so the loops move
// forward.
std::size_t NextStart(std::size_t start, const Line& line) {
  return start + line.text.size() + (line.carriageReturn ? 1 : 0) + (line.lineFeed ? 1 : 0);
}

}  // namespace

std::map<int64_t, DayTotal> Read(std::string_view text) {
  std::map<int64_t, DayTotal> days;
  for (std::size_t start = 0; start < text.size();) {
    const Line line = LineAt(text, start);
    if (const std::optional<Row> row = ParseRow(line.text)) {
      DayTotal& total = days[civil_date::DayNumber(row->date)];
      total = DaySum(total, row->total);
    }
    start = NextStart(start, line);
  }
  return days;
}

std::optional<std::string> AddSession(std::string_view text, const CivilDate& day, int64_t minutesTenths) {
  // A day outside the years of four digits would write a row that no
  // reading takes.
  if (!civil_date::ParseIso(civil_date::IsoText(day))) return std::nullopt;
  const DayTotal session{std::clamp<int64_t>(minutesTenths, 0, kMostDayTenths), 1};
  const auto withinLimit = [](std::string merged) {
    return merged.size() <= kLargestLogBytes ? std::optional<std::string>(std::move(merged)) : std::nullopt;
  };
  // A file that a spreadsheet opens on the platform breaks its lines so.
  std::string lineBreak = "\r\n";
  if (text.empty()) return std::string(kHeader) + lineBreak + RowText(day, session) + lineBreak;
  lineBreak = LineAt(text, 0).carriageReturn || !LineAt(text, 0).lineFeed ? "\r\n" : "\n";
  std::string merged;
  merged.reserve(text.size() + 32);
  bool added = false;
  for (std::size_t start = 0; start < text.size();) {
    const Line line = LineAt(text, start);
    const std::optional<Row> row = added ? std::nullopt : ParseRow(line.text);
    if (row && row->date == day) {
      merged += RowText(day, DaySum(row->total, session));
      if (line.carriageReturn) merged += '\r';
      added = true;
    } else {
      merged.append(line.text);
      if (line.carriageReturn) merged += '\r';
    }
    if (line.lineFeed) merged += '\n';
    start = NextStart(start, line);
  }
  if (added) return withinLimit(std::move(merged));
  // A last line that ends in a carriage return alone is finished with a line
  // feed: another one before it would make that line's row unreadable.
  const char last = merged.empty() ? '\n' : merged.back();
  if (last == '\r')
    merged += '\n';
  else if (last != '\n')
    merged += lineBreak;
  return withinLimit(merged + RowText(day, session) + lineBreak);
}

std::string MinutesText(int64_t tenths) {
  // Expects tenths of zero or more, since a negative remainder would print a sign after the point.
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string MinutesPhrase(int64_t tenths) {
  // Whole minutes read without their decimal.
  const std::string text = tenths % 10 == 0 ? std::to_string(tenths / 10) : MinutesText(tenths);
  return text + (tenths == 10 ? " minute" : " minutes");
}

Summary Summarise(const std::map<int64_t, DayTotal>& days, const CivilDate& today) {
  const int64_t todayNumber = civil_date::DayNumber(today);
  const auto tenthsOn = [&days](int64_t dayNumber) {
    const auto found = days.find(dayNumber);
    return found != days.end() ? found->second.minutesTenths : 0;
  };
  // A session too short to add a tenth still counts as practice, so it keeps the streak going.
  const auto practisedOn = [&days](int64_t dayNumber) {
    const auto found = days.find(dayNumber);
    return found != days.end() && (found->second.minutesTenths > 0 || found->second.sessions > 0);
  };
  Summary summary;
  // With 14 days, i = 0 is the day 13 days back and i = 13 is today.
  for (int i = 0; i < kChartDays; ++i)
    summary.lastDaysTenths[i] = tenthsOn(todayNumber - (kChartDays - 1 - i));
  summary.todayTenths = tenthsOn(todayNumber);
  // A today without practice does not break the streak: with practice on the two days before,
  // counting starts at yesterday and gives 2. With none yesterday either it gives 0.
  int64_t day = practisedOn(todayNumber) ? todayNumber : todayNumber - 1;
  while (practisedOn(day)) {
    ++summary.streakDays;
    --day;
  }
  return summary;
}

}  // namespace practice_log
