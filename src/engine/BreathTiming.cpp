#include "BreathTiming.h"

#include "ScaledArithmetic.h"

namespace {

constexpr int64_t kMicrosecondsPerMillisecond = 1000;

// A phase's share of the period, in whole milliseconds as the products land,
// over the intervals that show it.
int64_t FrameIntervalUs(double shareMs, uint32_t intervals) {
  return int64_t{TruncateSaturating<uint32_t>(shareMs)} * kMicrosecondsPerMillisecond / intervals;
}

double PhaseMs(int64_t frameUs, uint32_t intervals) {
  return static_cast<double>(frameUs * intervals) / kMicrosecondsPerMillisecond;
}

}  // namespace

CBreathTiming::PhaseIntervals CBreathTiming::IntervalsShown(uint32_t frameCount) {
  switch (frameCount) {
    case 0:
      return {};
    case 1:
    case 2:
      return {1, 1};
    case 3:
      return {2, 4};
    default:
      return {frameCount - 1, frameCount - 3};
  }
}

void CBreathTiming::SetInhalePercent(float percent) {
  if (percent < 20.0f)
    inhalePercent_ = 20.0f;
  else if (percent >= 80.0f)
    inhalePercent_ = 80.0f;
  else
    inhalePercent_ = percent;
}

void CBreathTiming::SetPauses(int32_t afterExhaleMs, int32_t afterInhaleMs) {
  // kKeepPause and every other negative length keep the hold: as a timer
  // interval a negative one would hold the pacer for weeks.
  if (afterExhaleMs >= 0) pauseAfterExhaleMs_ = afterExhaleMs;
  if (afterInhaleMs >= 0) pauseAfterInhaleMs_ = afterInhaleMs;
}

void CBreathTiming::ComputeFrameIntervals(uint32_t frameCount) {
  if (frameCount == 0) return;
  intervals_ = IntervalsShown(frameCount);
  const double periodMs = 60000.0 / rate_;
  inhaleFrameUs_ = FrameIntervalUs(periodMs * inhalePercent_ * kHundredth, intervals_.inhale);
  exhaleFrameUs_ = FrameIntervalUs(periodMs * (100.0 - inhalePercent_) * kHundredth, intervals_.exhale);
}

void CBreathTiming::ClearFrameIntervals() {
  intervals_ = {};
  inhaleFrameUs_ = 0;
  exhaleFrameUs_ = 0;
}

double CBreathTiming::InhaleMs() const { return PhaseMs(inhaleFrameUs_, intervals_.inhale); }

double CBreathTiming::ExhaleMs() const { return PhaseMs(exhaleFrameUs_, intervals_.exhale); }
