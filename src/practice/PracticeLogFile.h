#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "CivilDate.h"

// What reading the practice log found.
struct PracticeLogReading {
  // The whole text; empty for a log not written yet, none for one that is
  // there and cannot be read (nor then ever written over).
  std::optional<std::string> text;
  // The log is there, but larger than a log of days can be.
  bool tooLarge = false;
};

// The practice log on disk: practice.csv in the user's Halcyra folder under
// the application-data folder. It is written beside itself and put in its
// place with the platform's replace, which keeps its attributes; a log that
// is read-only, or is a link (symbolic or hard) to a file elsewhere, is never
// written, and nothing is ever written through a link to another file.
class CPracticeLogFile {
 public:
  explicit CPracticeLogFile(std::string path) : path_(std::move(path)) {}

  [[nodiscard]] PracticeLogReading Read() const;
  // Adds one session's minutes to day's row; false when the log was not
  // written, and then it is as it was.
  [[nodiscard]] bool AddSession(const CivilDate& day, int64_t minutesTenths) const;

 private:
  std::string path_;
};

// practice.csv under the user's application-data folder; empty when that is
// unknown.
[[nodiscard]] std::string PracticeLogPath();
// The local calendar day now.
[[nodiscard]] CivilDate LocalToday();
