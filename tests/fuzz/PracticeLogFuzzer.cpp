// Feeds arbitrary bytes to the reading and merging of the practice log, a
// plain file the user may edit or a spreadsheet may rewrite: whatever it
// holds, adding a session adds exactly that session to its day, up to what a
// day holds, and leaves every other day as it read before; what is written
// reads back whole, and a log too large is not written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "PracticeLog.h"

namespace {
constexpr CivilDate kDay{2026, 12, 19};
constexpr int64_t kAddedTenths = 123;

void Require(bool holds) {
  if (!holds) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::map<int64_t, practice_log::DayTotal> before = practice_log::Read(text);
  const std::optional<std::string> added = practice_log::AddSession(text, kDay, kAddedTenths);
  // Below the size limit by more than a row, a session is always added.
  Require(added.has_value() || size + 64 > practice_log::kLargestLogBytes);
  if (!added) return 0;
  const std::string& merged = *added;
  std::map<int64_t, practice_log::DayTotal> after = practice_log::Read(merged);
  const int64_t day = civil_date::DayNumber(kDay);
  practice_log::DayTotal& wanted = before[day];
  wanted.minutesTenths = std::min(practice_log::kMostDayTenths, wanted.minutesTenths + kAddedTenths);
  wanted.sessions = std::min(practice_log::kMostDaySessions, wanted.sessions + 1);
  Require(after == before);
  // No line goes: one row is written anew, or one is added.
  const auto lineBreaks = [](std::string_view lines) { return std::count(lines.begin(), lines.end(), '\n'); };
  Require(lineBreaks(merged) >= lineBreaks(text));
  static_cast<void>(practice_log::Summarise(after, kDay));
  return 0;
}
