/*
 * Turns a breathing rate, an inhale share and a frame count into phase lengths and timer intervals
 * in whole milliseconds.
 */
#include "BreathTiming.h"

#include "ScaledArithmetic.h"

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

// At 12 breaths a minute one breath lasts 5000 ms, so an inhale share of 60 percent gives about
// 3000 ms.
uint32_t CBreathTiming::InhaleMs() const {
  return TruncateSaturating<uint32_t>(60000.0 / rate_ * inhalePercent_ * kHundredth);
}

uint32_t CBreathTiming::ExhaleMs() const {
  return TruncateSaturating<uint32_t>(60000.0 / rate_ * (100.0 - inhalePercent_) * kHundredth);
}

void CBreathTiming::ComputeFrameIntervals(uint32_t frameCount) {
  if (frameCount == 0) return;
  const double periodMs = 60000.0 / rate_;
  // The share is cut to whole milliseconds before the integer division, which drops the remainder:
  // 3000 ms over 70 frames gives 42 ms each, 2940 ms in all.
  inhaleFrameMs_ = TruncateSaturating<uint32_t>(periodMs * inhalePercent_ * kHundredth) / frameCount;
  exhaleFrameMs_ =
      TruncateSaturating<uint32_t>(periodMs * (100.0 - inhalePercent_) * kHundredth) / frameCount;
}

void CBreathTiming::ClearFrameIntervals() {
  inhaleFrameMs_ = 0;
  exhaleFrameMs_ = 0;
}
