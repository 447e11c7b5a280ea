#pragma once

#include <cstdint>

// The clock of a timed breathing session. It counts only while told that the
// pacer plays and can be seen; a pause, a lock or a sleeping display stop it.
// Times are milliseconds on a clock that only runs forward.
class CSessionClock {
 public:
  CSessionClock(int64_t durationMs, int64_t nowMs, bool counting);

  // Whether the time from nowMs on counts.
  void SetCounting(bool counting, int64_t nowMs);
  [[nodiscard]] bool Counting() const { return counting_; }

  [[nodiscard]] int64_t DurationMs() const { return durationMs_; }
  [[nodiscard]] int64_t CountedMs(int64_t nowMs) const;
  // The session's time is up; it ends at the end of the breath under way.
  [[nodiscard]] bool IsDue(int64_t nowMs) const { return CountedMs(nowMs) >= durationMs_; }
  // Counted milliseconds still to go until the session's time and extraMs
  // more are up; 0 once they are.
  [[nodiscard]] int64_t MsLeft(int64_t nowMs, int64_t extraMs) const;
  // Whole minutes still to go, a part of a minute counting as one.
  [[nodiscard]] int MinutesLeft(int64_t nowMs) const;

 private:
  int64_t durationMs_;
  int64_t countedMs_ = 0;
  // When the current stretch of counting began.
  int64_t sinceMs_;
  bool counting_;
};
