#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "CivilDate.h"

// The practice log on disk: practice.csv in the user's Halcyra folder under
// the application-data folder.
class CPracticeLogFile {
 public:
  explicit CPracticeLogFile(std::string path) : path_(std::move(path)) {}

  // The whole text; empty for a log not written yet, none for one that is
  // there and cannot be read (nor then ever written over).
  [[nodiscard]] std::optional<std::string> ReadText() const;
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
