#include "SessionClock.h"

namespace {
constexpr int64_t kMinuteMs = 60 * 1000;
}  // namespace

CSessionClock::CSessionClock(int64_t durationMs, int64_t nowMs, bool counting)
    : durationMs_(durationMs), sinceMs_(nowMs), counting_(counting) {}

void CSessionClock::SetCounting(bool counting, int64_t nowMs) {
  if (counting == counting_) return;
  // The running stretch is added to the sum before its start is overwritten.
  if (counting_) countedMs_ = CountedMs(nowMs);
  sinceMs_ = nowMs;
  counting_ = counting;
}

int64_t CSessionClock::CountedMs(int64_t nowMs) const {
  // A clock read before the stretch began adds nothing.
  return counting_ && nowMs > sinceMs_ ? countedMs_ + (nowMs - sinceMs_) : countedMs_;
}

int64_t CSessionClock::MsLeft(int64_t nowMs, int64_t extraMs) const {
  const int64_t leftMs = durationMs_ + extraMs - CountedMs(nowMs);
  return leftMs > 0 ? leftMs : 0;
}

int CSessionClock::MinutesLeft(int64_t nowMs) const {
  const int64_t leftMs = durationMs_ - CountedMs(nowMs);
  // Rounds up: 60000 ms left give 1 and 60001 give 2.
  return leftMs > 0 ? static_cast<int>((leftMs + kMinuteMs - 1) / kMinuteMs) : 0;
}
