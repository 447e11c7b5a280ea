// The real length of each breath under Wine, taken from the pacer windows'
// own ticks: one pacer at 5, 7.5 and 12 breaths a minute, half in, with no
// holds and with holds of 2 s after the inhale and 1 s after the exhale, all
// six windows playing at once, against what the rate promises: 60000 / rate
// ms plus the holds, and the inhale its share.
//
//   breath_length_bench.exe [BREATHS [PACER.aad]]   (2 breaths, 30 synthetic frames)

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "AnimWnd.h"
#include "BenchClock.h"
#include "EngineResult.h"
#include "SyntheticPacer.h"
#include "TestWindows.h"

namespace {

constexpr uint32_t kSyntheticFrames = 30;

// The pacer window, noting when each tick that ends the hold after the exhale
// arrives, and each that ends the inhale: one breath runs from one of the
// first to the next, the inhale from one of the first to one of the second.
class TimedAnimWnd : public CAnimWnd {
 public:
  std::vector<double> breathStarts;
  std::vector<double> inhaleLengths;

 protected:
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_TIMER || wParam != kPhaseTimerId)
      return CAnimWnd::WindowProc(window, message, wParam, lParam);
    const double now = WallMilliseconds();
    const PhaseState before = Phase();
    const LRESULT result = CAnimWnd::WindowProc(window, message, wParam, lParam);
    if (before == PhaseState::kHoldAfterExhale) breathStarts.push_back(now);
    if (before == PhaseState::kInhale && Phase() == PhaseState::kHoldAfterInhale && !breathStarts.empty())
      inhaleLengths.push_back(now - breathStarts.back());
    return result;
  }
};

struct Run {
  float rate;
  int pauseAfterInhaleMs;
  int pauseAfterExhaleMs;
  std::unique_ptr<CAnimation> pacer = std::make_unique<CAnimation>();
  std::unique_ptr<TimedAnimWnd> window = std::make_unique<TimedAnimWnd>();

  double PromisedBreathMs() const { return 60000.0 / rate + pauseAfterInhaleMs + pauseAfterExhaleMs; }
  double PromisedInhaleMs() const { return 60000.0 / rate * 0.5; }
};

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

int main(int argc, char** argv) {
  const SyntheticPacer synthetic(120, kSyntheticFrames);
  const size_t breaths = argc > 1 ? static_cast<size_t>(std::max(1, std::atoi(argv[1]))) : 2;
  const char* path = argc > 2 ? argv[2] : synthetic.Path();

  std::vector<Run> runs;
  for (const float rate : {5.0f, 7.5f, 12.0f})
    for (const auto& [afterInhaleMs, afterExhaleMs] : {std::pair{0, 0}, {2000, 1000}})
      runs.push_back({rate, afterInhaleMs, afterExhaleMs});
  double longestMs = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    Run& run = runs[i];
    if (run.pacer->Load(path) != engine_result::kDone || !run.window->Create(GetModuleHandleA(nullptr))) {
      std::printf("the pacer could not be set up\n");
      return 1;
    }
    run.window->SetRate(run.rate);
    run.window->SetInhalePercent(50.0f);
    run.window->SetPauses(run.pauseAfterExhaleMs, run.pauseAfterInhaleMs);
    // Side by side, so that no window covers another.
    run.window->SetPositionPercent(8.0f + 16.8f * static_cast<float>(i), 50.0f);
    run.window->Play(run.pacer.get());
    longestMs = std::max(longestMs, run.PromisedBreathMs());
  }

  // Every wait is bounded: the breaths asked for, the first one and two more.
  const double deadline = WallMilliseconds() + longestMs * static_cast<double>(breaths + 3);
  const auto measured = [breaths](const Run& run) { return run.window->breathStarts.size() > breaths; };
  while (!std::all_of(runs.begin(), runs.end(), measured) && WallMilliseconds() < deadline)
    DispatchMessagesForAWhile(100);
  for (Run& run : runs) run.window->Stop();

  std::printf("%u frames; means over %zu breaths\n", runs.front().pacer->FrameCount(), breaths);
  std::printf("%-5s %-11s %-10s %-10s %-7s %-10s %-10s %-7s\n", "rate", "holds", "promised", "measured",
              "ratio", "inhale", "measured", "ratio");
  bool complete = true;
  for (const Run& run : runs) {
    const std::vector<double>& starts = run.window->breathStarts;
    if (starts.size() < 2 || run.window->inhaleLengths.empty()) {
      std::printf("%-5.1f no whole breath was measured before the deadline\n", run.rate);
      complete = false;
      continue;
    }
    std::vector<double> lengths;
    for (size_t i = 1; i < starts.size(); ++i) lengths.push_back(starts[i] - starts[i - 1]);
    const double breathMs = Mean(lengths);
    const double inhaleMs = Mean(run.window->inhaleLengths);
    std::printf("%-5.1f %4d, %-5d %-10.1f %-10.1f %-7.4f %-10.1f %-10.1f %-7.4f\n", run.rate,
                run.pauseAfterInhaleMs, run.pauseAfterExhaleMs, run.PromisedBreathMs(), breathMs,
                breathMs / run.PromisedBreathMs(), run.PromisedInhaleMs(), inhaleMs,
                inhaleMs / run.PromisedInhaleMs());
  }
  return complete ? 0 : 1;
}
