#pragma once

#include <cstdint>

// The timing of one breath as the pacer plays it: a rate in breaths per
// minute, the inhale's share of each breath, the two holds, and the timer
// intervals between frames that follow from them for a given frame count.
class CBreathTiming {
 public:
  // Set by SetPauses for a hold that keeps its length.
  static constexpr int32_t kKeepPause = -1;

  // How many frame intervals each phase shows with frameCount frames, in the
  // order the pacer plays them. The inhale draws frames 0 to N-1: N-1
  // intervals. The hold after it ends by drawing frame N-2, and the exhale
  // ends at the drawing of frame 1: N-3 intervals. With 3 frames the hold's
  // own tick draws frame 1, which the exhale sees only once round again: 4.
  // With 1 frame the inhale, and with 2 the exhale, never ends; one interval
  // then carries the whole share, so the timer never runs wild.
  struct PhaseIntervals {
    uint32_t inhale = 0;
    uint32_t exhale = 0;
  };
  static PhaseIntervals IntervalsShown(uint32_t frameCount);

  // Stored as given; callers pass a rate above 0.
  void SetRate(float breathsPerMinute) { rate_ = breathsPerMinute; }
  // Below 20 gives 20, 80 or more gives 80.
  void SetInhalePercent(float percent);
  // The hold after the exhale (before the next inhale) comes first; kKeepPause,
  // or any other negative value, leaves its hold as it is.
  void SetPauses(int32_t afterExhaleMs, int32_t afterInhaleMs);

  // Spreads the inhale's and the exhale's share of one breath period over the
  // frame intervals each phase shows with frameCount frames, in microseconds,
  // so that each phase lasts its share to well within a millisecond and the
  // breath its period plus the holds. Without frames there is nothing to
  // spread, and the intervals stay as they are.
  void ComputeFrameIntervals(uint32_t frameCount);
  void ClearFrameIntervals();

  float Rate() const { return rate_; }
  float InhalePercent() const { return inhalePercent_; }
  int32_t PauseAfterExhaleMs() const { return pauseAfterExhaleMs_; }
  int32_t PauseAfterInhaleMs() const { return pauseAfterInhaleMs_; }
  int64_t InhaleFrameUs() const { return inhaleFrameUs_; }
  int64_t ExhaleFrameUs() const { return exhaleFrameUs_; }
  // How long the inhale and the exhale play, from the frame that begins each
  // to the one that ends it: the frame interval times the intervals shown.
  // A hold of 0 ms still lasts the timer's shortest interval, which the
  // ticks' deadline takes back from the phase after it.
  double InhaleMs() const;
  double ExhaleMs() const;

 private:
  float rate_ = 12.0f;
  float inhalePercent_ = 60.0f;
  int32_t pauseAfterExhaleMs_ = 250;
  int32_t pauseAfterInhaleMs_ = 250;
  PhaseIntervals intervals_;
  int64_t inhaleFrameUs_ = 0;
  int64_t exhaleFrameUs_ = 0;
};
