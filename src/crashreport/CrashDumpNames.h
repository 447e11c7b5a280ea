#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The names of the program's crash reports, Halcyra-VERSION-YYYYMMDD-HHMMSS.dmp
// in local time, and which of those in the folder are kept and told of.
namespace crash_dump_names {

// The reports kept in the folder; older ones go at the next start.
inline constexpr std::size_t kKept = 5;

struct DumpTime {
  int year;
  int month;
  int day;
  int hour;
  int minute;
  int second;
};

// Writes the report's name, ended by a zero, into buffer; false, with
// nothing usable written, when it does not fit. Uses no heap: it runs after
// a crash, when the heap may be broken.
[[nodiscard]] bool FormatDumpName(char* buffer, std::size_t size, const char* version, const DumpTime& time);

// Whether name is one of the program's report names, of any version.
bool IsDumpName(const std::string& name);

// The reports among names that go so that the newest kKept stay: the oldest
// by the time in their names, whatever their versions. Other names are left.
std::vector<std::string> DumpsToRemove(const std::vector<std::string>& names);

// The newest report among names, unless it is the one told of last.
std::optional<std::string> DumpToTell(const std::vector<std::string>& names, const std::string& toldLast);

}  // namespace crash_dump_names
