#pragma once

#include <cstdint>

// The timing of one breath as the pacer plays it: a rate in breaths per
// minute, the inhale's share of each breath, the two holds, and the timer
// intervals between frames that follow from them for a given frame count.
class CBreathTiming {
 public:
  // Set by SetPauses for a hold that keeps its length.
  static constexpr int32_t kKeepPause = -1;

  // Stored as given; callers pass a rate above 0.
  void SetRate(float breathsPerMinute) { rate_ = breathsPerMinute; }
  // Below 20 gives 20, 80 or more gives 80.
  void SetInhalePercent(float percent);
  // The hold after the exhale (before the next inhale) comes first; kKeepPause,
  // or any other negative value, leaves its hold as it is.
  void SetPauses(int32_t afterExhaleMs, int32_t afterInhaleMs);

  // Spreads the inhale's and the exhale's share of one breath period over
  // frameCount frames each. Without frames there is nothing to spread, and
  // the intervals stay as they are.
  void ComputeFrameIntervals(uint32_t frameCount);
  void ClearFrameIntervals();

  float Rate() const { return rate_; }
  float InhalePercent() const { return inhalePercent_; }
  int32_t PauseAfterExhaleMs() const { return pauseAfterExhaleMs_; }
  int32_t PauseAfterInhaleMs() const { return pauseAfterInhaleMs_; }
  // The inhale's and the exhale's share of one breath period, in whole
  // milliseconds: how long each phase plays, the holds apart.
  [[nodiscard]] uint32_t InhaleMs() const;
  [[nodiscard]] uint32_t ExhaleMs() const;
  uint32_t InhaleFrameMs() const { return inhaleFrameMs_; }
  uint32_t ExhaleFrameMs() const { return exhaleFrameMs_; }

 private:
  float rate_ = 12.0f;
  float inhalePercent_ = 60.0f;
  int32_t pauseAfterExhaleMs_ = 250;
  int32_t pauseAfterInhaleMs_ = 250;
  uint32_t inhaleFrameMs_ = 0;
  uint32_t exhaleFrameMs_ = 0;
};
