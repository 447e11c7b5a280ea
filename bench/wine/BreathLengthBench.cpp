// The real length of one breath under Wine, taken from the pacer window's own
// ticks: 30 frames at 12 breaths per minute, 60 % inhale and 250 ms holds,
// against (N - 1) x inhale + hold + (N - 3) x exhale + hold from the frame
// intervals.
//
//   breath_length_bench.exe [BREATHS]   (4 when not given)

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "AnimWnd.h"
#include "BenchClock.h"
#include "EngineResult.h"
#include "SyntheticPacer.h"
#include "TestWindows.h"

namespace {

constexpr uint32_t kFrames = 30;

// The pacer window, noting when each tick arrives and which ticks end the hold
// after the exhale: one breath runs from one of those to the next.
class TimedAnimWnd : public CAnimWnd {
 public:
  std::vector<double> breathStarts;
  std::vector<double> inhaleGaps;

 protected:
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_TIMER || wParam != kPhaseTimerId)
      return CAnimWnd::WindowProc(window, message, wParam, lParam);
    const double now = WallMilliseconds();
    const PhaseState before = Phase();
    if (before == PhaseState::kHoldAfterExhale) breathStarts.push_back(now);
    if (before == PhaseState::kInhale && lastTick_ > 0) inhaleGaps.push_back(now - lastTick_);
    lastTick_ = now;
    return CAnimWnd::WindowProc(window, message, wParam, lParam);
  }

 private:
  double lastTick_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const size_t breaths = argc > 1 ? static_cast<size_t>(std::atoi(argv[1])) : 4;
  const SyntheticPacer file(120, kFrames);
  CAnimation pacer;
  TimedAnimWnd window;
  if (pacer.Load(file.Path()) != engine_result::kDone || !window.Create(GetModuleHandleA(nullptr))) {
    std::printf("the pacer could not be set up\n");
    return 1;
  }
  window.SetRate(12.0f);
  window.SetInhalePercent(60.0f);
  window.SetPauses(250, 250);
  window.Play(&pacer);

  // Stop clears the frame intervals, so they are kept for the report.
  const CBreathTiming timing = window.Timing();
  const double formulaMs = (kFrames - 1) * timing.InhaleFrameMs() + timing.PauseAfterInhaleMs() +
                           (kFrames - 3) * timing.ExhaleFrameMs() + timing.PauseAfterExhaleMs();
  // Every wait is bounded: twice the breaths asked for, plus the first one.
  const double deadline = WallMilliseconds() + formulaMs * static_cast<double>(2 * breaths + 2);
  while (window.breathStarts.size() < breaths + 1 && WallMilliseconds() < deadline) {
    DispatchMessagesForAWhile(100);
  }
  window.Stop();

  std::printf("inhale %u ms, exhale %u ms per frame, holds %d and %d ms: formula %.0f ms per breath\n",
              timing.InhaleFrameMs(), timing.ExhaleFrameMs(), timing.PauseAfterInhaleMs(),
              timing.PauseAfterExhaleMs(), formulaMs);
  if (window.breathStarts.size() < 2 || window.inhaleGaps.empty()) {
    std::printf("no whole breath was measured before the deadline\n");
    return 1;
  }
  double total = 0;
  for (size_t i = 1; i < window.breathStarts.size(); ++i) {
    const double length = window.breathStarts[i] - window.breathStarts[i - 1];
    total += length;
    std::printf("  breath %zu: %.1f ms\n", i, length);
  }
  const double gaps = std::accumulate(window.inhaleGaps.begin(), window.inhaleGaps.end(), 0.0);
  const double mean = total / static_cast<double>(window.breathStarts.size() - 1);
  std::printf(
      "mean %.1f ms, ratio to the formula %.4f (goal within 1 %%); mean inhale tick gap %.2f ms for %u\n",
      mean, mean / formulaMs, gaps / static_cast<double>(window.inhaleGaps.size()), timing.InhaleFrameMs());
  return 0;
}
