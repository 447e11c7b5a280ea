#include "TickDeadline.h"

#include <algorithm>

namespace {
constexpr int64_t kMicrosecondsPerMillisecond = 1000;
}  // namespace

uint32_t CTickDeadline::Start(int64_t nowUs, uint32_t intervalMs) {
  deadlineUs_ = nowUs;
  return WaitTo(nowUs, intervalMs);
}

uint32_t CTickDeadline::Next(int64_t nowUs, uint32_t intervalMs) {
  const int64_t latenessUs = nowUs - deadlineUs_;
  if (latenessUs > std::max(waitedUs_, kCoarsenessUs)) deadlineUs_ = nowUs;
  return WaitTo(nowUs, intervalMs);
}

uint32_t CTickDeadline::WaitTo(int64_t nowUs, uint32_t intervalMs) {
  waitedUs_ = int64_t{intervalMs} * kMicrosecondsPerMillisecond;
  // A tick ahead of its deadline (one sent by hand) waits a whole interval,
  // never more.
  deadlineUs_ = std::min(deadlineUs_ + waitedUs_, nowUs + waitedUs_);
  const int64_t remainingUs = std::max<int64_t>(deadlineUs_ - nowUs, 0);
  return static_cast<uint32_t>((remainingUs + kMicrosecondsPerMillisecond - 1) / kMicrosecondsPerMillisecond);
}
