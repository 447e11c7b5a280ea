/*
 * Turns a running deadline into timer waits: Start sets it, then each Next moves it on through
 * WaitTo.
 */
#include "TickDeadline.h"

#include <algorithm>

namespace {
constexpr int64_t kMicrosecondsPerMillisecond = 1000;
constexpr int64_t kLongestTimerMs = UINT32_MAX;
}  // namespace

uint32_t CTickDeadline::Start(int64_t nowUs, int64_t intervalUs) {
  deadlineUs_ = nowUs;
  return WaitTo(nowUs, intervalUs);
}

uint32_t CTickDeadline::Next(int64_t nowUs, int64_t intervalUs) {
  const int64_t latenessUs = nowUs - deadlineUs_;
  if (latenessUs > std::max(waitedUs_, kCoarsenessUs)) deadlineUs_ = nowUs;
  return WaitTo(nowUs, intervalUs);
}

uint32_t CTickDeadline::WaitTo(int64_t nowUs, int64_t intervalUs) {
  waitedUs_ = std::max<int64_t>(intervalUs, 0);
  // A tick ahead of its deadline (one sent by hand) waits a whole interval,
  // never more.
  deadlineUs_ = std::min(deadlineUs_ + waitedUs_, nowUs + waitedUs_);
  const int64_t remainingUs = std::max<int64_t>(deadlineUs_ - nowUs, 0);
  // With a 16667 us interval started at 0, a tick at 20000 moves the deadline from 16667 to 33334;
  // the 13334 us left round up to 14 ms.
  const int64_t timerMs = (remainingUs + kMicrosecondsPerMillisecond - 1) / kMicrosecondsPerMillisecond;
  return static_cast<uint32_t>(std::min(timerMs, kLongestTimerMs));
}
