// Plays a pacer in the pacer window as a first run does (7.5 breaths a
// minute, half in, no holds, half opacity) for a while, then reports its ticks
// per second, the process's share of one core, its working set and its CPU
// per tick. With a sound style, the breath cues play at the default volume
// as the program plays them, driven by the window's phase changes:
//
//   pacer_run_bench.exe PACER.aad SCALE SECONDS [off|bells|tone]

#include <windows.h>
// psapi.h needs the types of windows.h first.
#include <psapi.h>

#include <cstdio>
#include <cstdlib>

#include "AnimWnd.h"
#include "BenchClock.h"
#include "BreathSound.h"
#include "EngineResult.h"
#include "TestWindows.h"

namespace {

// The pacer window, counting its ticks.
class CountingAnimWnd : public CAnimWnd {
 public:
  uint64_t ticks = 0;

 protected:
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER && wParam == kPhaseTimerId) ++ticks;
    return CAnimWnd::WindowProc(window, message, wParam, lParam);
  }
};

// The window's phase changes handed to the sound, as the application does.
class SoundListener : public CAnimWndListener {
 public:
  SoundListener(CBreathSound& sound, const CAnimWnd& window) : sound_(sound), window_(window) {}
  void OnPhaseChanged(PhaseState entered) override { sound_.OnPhaseEntered(entered, window_.ShownPhaseMs()); }

 private:
  CBreathSound& sound_;
  const CAnimWnd& window_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::printf("usage: pacer_run_bench.exe PACER.aad SCALE SECONDS [off|bells|tone]\n");
    return 2;
  }
  const auto scale = static_cast<float>(std::atof(argv[2]));
  const double seconds = std::atof(argv[3]);
  CAnimation pacer;
  CountingAnimWnd window;
  if (pacer.Load(argv[1]) != engine_result::kDone || !window.Create(GetModuleHandleA(nullptr))) {
    std::printf("%s could not be played\n", argv[1]);
    return 1;
  }
  window.SetRate(7.5f);
  window.SetInhalePercent(50.0f);
  window.SetPauses(0, 0);
  window.SetOpacity(128);
  window.SetScale(scale, scale);
  CBreathSound sound;
  SoundChoice choice;
  choice.style = SoundStyleNamed(argc > 4 ? argv[4] : "off").value_or(SoundStyle::kOff);
  sound.Choose(choice);
  SoundListener listener(sound, window);
  window.SetListener(&listener);
  window.Play(&pacer);

  // The first seconds, while the process settles, are left out.
  const double settledMs = WallMilliseconds() + 3000.0;
  while (WallMilliseconds() < settledMs) DispatchMessagesForAWhile(100);
  const uint64_t ticksBefore = window.ticks;
  const uint64_t cpuBefore = ProcessCpuTime100ns();
  const double start = WallMilliseconds();
  while (WallMilliseconds() < start + seconds * 1000.0) DispatchMessagesForAWhile(100);
  const double elapsedMs = WallMilliseconds() - start;
  const uint64_t cpu = ProcessCpuTime100ns() - cpuBefore;
  PROCESS_MEMORY_COUNTERS memory = {};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  window.Stop();
  window.SetListener(nullptr);
  const uint64_t ticks = window.ticks - ticksBefore;
  std::printf("ticks/s %.2f cpu %.2f %% working-set-kb %llu cpu-ms-per-tick %.3f sound %s%s\n",
              static_cast<double>(ticks) * 1000.0 / elapsedMs,
              static_cast<double>(cpu) / 1e4 / elapsedMs * 100.0,
              static_cast<unsigned long long>(memory.WorkingSetSize / 1024),
              ticks > 0 ? static_cast<double>(cpu) / 1e4 / static_cast<double>(ticks) : 0.0,
              SoundStyleName(choice.style),
              choice.style != SoundStyle::kOff && !sound.DeviceAvailable() ? " (no device)" : "");
  return 0;
}
