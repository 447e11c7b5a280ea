#include "CrashDumpNames.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace crash_dump_names {
namespace {

constexpr char kPrefix[] = "Halcyra-";
constexpr char kSuffix[] = ".dmp";
// "-YYYYMMDD-HHMMSS" before the suffix.
constexpr std::size_t kStampLength = 16;

// Appends value as digits zero-padded to width; false when it needs more.
bool AppendDigits(char*& cursor, const char* end, int value, int width) {
  if (value < 0 || end - cursor < width) return false;
  for (int place = width - 1; place >= 0; --place) {
    cursor[place] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  cursor += width;
  return value == 0;
}

bool AppendText(char*& cursor, const char* end, const char* text) {
  const std::size_t length = std::strlen(text);
  if (static_cast<std::size_t>(end - cursor) < length) return false;
  std::memcpy(cursor, text, length);
  cursor += length;
  return true;
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "YYYYMMDDHHMMSS" of a report name, which orders the reports by time.
std::string Stamp(const std::string& name) {
  const std::string_view stamp =
      std::string_view(name).substr(name.size() - std::strlen(kSuffix) - kStampLength, kStampLength);
  return std::string(stamp.substr(1, 8)) + std::string(stamp.substr(10, 6));
}

std::vector<std::string> NewestFirst(const std::vector<std::string>& names) {
  std::vector<std::string> dumps;
  std::copy_if(names.begin(), names.end(), std::back_inserter(dumps), IsDumpName);
  std::stable_sort(dumps.begin(), dumps.end(),
                   [](const std::string& a, const std::string& b) { return Stamp(a) > Stamp(b); });
  return dumps;
}

}  // namespace

bool FormatDumpName(char* buffer, std::size_t size, const char* version, const DumpTime& time) {
  if (size == 0) return false;
  char* cursor = buffer;
  // One place is kept for the ending zero.
  const char* end = buffer + size - 1;
  const bool written = AppendText(cursor, end, kPrefix) && AppendText(cursor, end, version) &&
                       AppendText(cursor, end, "-") && AppendDigits(cursor, end, time.year, 4) &&
                       AppendDigits(cursor, end, time.month, 2) && AppendDigits(cursor, end, time.day, 2) &&
                       AppendText(cursor, end, "-") && AppendDigits(cursor, end, time.hour, 2) &&
                       AppendDigits(cursor, end, time.minute, 2) &&
                       AppendDigits(cursor, end, time.second, 2) && AppendText(cursor, end, kSuffix);
  *(written ? cursor : buffer) = '\0';
  return written;
}

bool IsDumpName(const std::string& name) {
  const std::size_t prefix = std::strlen(kPrefix);
  const std::size_t suffix = std::strlen(kSuffix);
  // At least one character of version.
  if (name.size() < prefix + 1 + kStampLength + suffix) return false;
  if (name.compare(0, prefix, kPrefix) != 0 || name.compare(name.size() - suffix, suffix, kSuffix) != 0)
    return false;
  const std::string_view stamp =
      std::string_view(name).substr(name.size() - suffix - kStampLength, kStampLength);
  return stamp[0] == '-' && stamp[9] == '-' && AllDigits(stamp.substr(1, 8)) &&
         AllDigits(stamp.substr(10, 6));
}

std::vector<std::string> DumpsToRemove(const std::vector<std::string>& names) {
  std::vector<std::string> dumps = NewestFirst(names);
  if (dumps.size() <= kKept) return {};
  return {dumps.begin() + static_cast<std::ptrdiff_t>(kKept), dumps.end()};
}

std::optional<std::string> DumpToTell(const std::vector<std::string>& names, const std::string& toldLast) {
  const std::vector<std::string> dumps = NewestFirst(names);
  if (dumps.empty() || dumps.front() == toldLast) return std::nullopt;
  return dumps.front();
}

}  // namespace crash_dump_names
