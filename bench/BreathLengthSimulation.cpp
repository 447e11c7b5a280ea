// Breath lengths on a simulated system timer, each phase's interval kept
// against the deadline, for the shipped pacers' frame counts at every rate
// from 5.0 to 12.0 in tenths, half in, with no holds and with holds of 2 s
// after the inhale and 1 s after the exhale, against what the rate promises:
// 60000 / rate ms plus the holds, and the inhale its share.
//
//   build/native/bench/breath_length_simulation

#include <algorithm>
#include <cstdio>
#include <vector>

#include "TimedPlayback.h"

namespace {

struct Spread {
  double lowest = 1e9;
  double highest = 0;
  void Take(const std::vector<double>& lengthsMs, double promisedMs) {
    for (const double lengthMs : lengthsMs) {
      lowest = std::min(lowest, lengthMs / promisedMs);
      highest = std::max(highest, lengthMs / promisedMs);
    }
  }
};

struct Holds {
  int32_t afterInhaleMs;
  int32_t afterExhaleMs;
};

void PrintSpread(const Spread& spread) { std::printf("   %.4f .. %.4f", spread.lowest, spread.highest); }

}  // namespace

int main() {
  using timed_playback::Scheduling;
  std::printf("length / promised over 4 breaths each at 5.0 .. 12.0 a minute, lowest .. highest\n");
  std::printf("%-7s %-10s %-19s %-19s %-19s %-19s\n", "frames", "holds", "coarse, fixed", "coarse, deadline",
              "late, deadline", "inhale, coarse");
  for (const uint32_t frames : {40u, 45u, 50u, 60u}) {
    for (const Holds holds : {Holds{0, 0}, Holds{2000, 1000}}) {
      Spread fixed;
      Spread coarse;
      Spread late;
      Spread inhale;
      for (int tenths = 50; tenths <= 120; ++tenths) {
        CBreathTiming timing;
        timing.SetRate(static_cast<float>(tenths) / 10.0f);
        timing.SetInhalePercent(50.0f);
        timing.SetPauses(holds.afterExhaleMs, holds.afterInhaleMs);
        timing.ComputeFrameIntervals(frames);
        const double promisedMs = timed_playback::PromisedBreathMs(timing);
        fixed.Take(
            timed_playback::Play(frames, timing, 4, timed_playback::CoarseTimer, Scheduling::kFixedIntervals)
                .breathLengthsMs,
            promisedMs);
        const timed_playback::Playback onTime =
            timed_playback::Play(frames, timing, 4, timed_playback::CoarseTimer, Scheduling::kDeadline);
        coarse.Take(onTime.breathLengthsMs, promisedMs);
        inhale.Take(onTime.inhaleLengthsMs, timed_playback::PromisedInhaleMs(timing));
        late.Take(timed_playback::Play(frames, timing, 4, timed_playback::RandomlyLateTimer(frames),
                                       Scheduling::kDeadline)
                      .breathLengthsMs,
                  promisedMs);
      }
      std::printf("%-7u %4d, %-4d", frames, holds.afterInhaleMs, holds.afterExhaleMs);
      PrintSpread(fixed);
      PrintSpread(coarse);
      PrintSpread(late);
      PrintSpread(inhale);
      std::printf("\n");
    }
  }
  return 0;
}
