// Breath lengths on a simulated system timer, today's fixed intervals against
// the deadline, for the shipped pacers' frame counts at 5 to 12 breaths a
// minute with quarter-second holds and with none:
//
//   build/native/bench/breath_length_simulation

#include <algorithm>
#include <cstdio>

#include "TimedPlayback.h"

namespace {

struct Spread {
  double lowest = 1e9;
  double highest = 0;
  void Take(const timed_playback::Playback& playback, double formulaMs) {
    for (const double lengthMs : playback.breathLengthsMs) {
      lowest = std::min(lowest, lengthMs / formulaMs);
      highest = std::max(highest, lengthMs / formulaMs);
    }
  }
};

}  // namespace

int main() {
  using timed_playback::Scheduling;
  std::printf("breath length / formula over 4 breaths each, lowest .. highest\n");
  std::printf("%-7s %-5s %-6s %-19s %-19s %-19s\n", "frames", "rate", "holds", "coarse, fixed",
              "coarse, deadline", "late, deadline");
  for (const uint32_t frames : {40u, 45u, 50u, 60u}) {
    for (int rate = 5; rate <= 12; ++rate) {
      for (const int32_t holdMs : {0, 250}) {
        CBreathTiming timing;
        timing.SetRate(static_cast<float>(rate));
        timing.SetPauses(holdMs, holdMs);
        timing.ComputeFrameIntervals(frames);
        const double formulaMs = timed_playback::FormulaBreathMs(frames, timing);
        Spread fixed;
        Spread coarse;
        Spread late;
        fixed.Take(
            timed_playback::Play(frames, timing, 4, timed_playback::CoarseTimer, Scheduling::kFixedIntervals),
            formulaMs);
        coarse.Take(
            timed_playback::Play(frames, timing, 4, timed_playback::CoarseTimer, Scheduling::kDeadline),
            formulaMs);
        late.Take(timed_playback::Play(frames, timing, 4, timed_playback::RandomlyLateTimer(frames),
                                       Scheduling::kDeadline),
                  formulaMs);
        std::printf("%-7u %-5d %-6d %.4f .. %.4f   %.4f .. %.4f   %.4f .. %.4f\n", frames, rate, holdMs,
                    fixed.lowest, fixed.highest, coarse.lowest, coarse.highest, late.lowest, late.highest);
      }
    }
  }
  return 0;
}
