// What one tick of the pacer window costs under Wine: Present, which draws and
// presents only the pixels each frame changes, against the whole present every
// tick made before (frame expansion, bitmap upload, whole stretch, drag-mode
// check, whole UpdateLayeredWindow) and against a bare UpdateLayeredWindow of
// the same size, in the same run; and the heap calls the program's own code
// makes per tick.
//
//   pacer_tick_bench.exe [PACER.aad]   (a synthetic 200 x 200 disc when none)

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "AnimWnd.h"
#include "BareLayeredWindow.h"
#include "BenchClock.h"
#include "EngineResult.h"
#include "EngineUtil.h"
#include "HeapCallCounter.h"
#include "Surface.h"
#include "SyntheticPacer.h"
#include "TestWindows.h"

namespace {

// Short blocks of each, taken in turn, so that a change in the machine's load
// falls on both alike; the thread times, counted in 10 ms steps under Wine,
// add up to better than 0.5 % over all blocks.
constexpr int kBlocks = 40;
constexpr double kBlockMicroseconds = 2.5e5;

struct Cost {
  double cpuUs = 0;
  double wallUs = 0;

  Cost& operator+=(const Cost& other) {
    cpuUs += other.cpuUs;
    wallUs += other.wallUs;
    return *this;
  }
};

// What ticks calls of tick cost together.
template <typename Tick>
Cost Measure(int ticks, Tick&& tick) {
  const uint64_t cpuStart = ThreadCpuTime100ns();
  const double wallStart = WallMicroseconds();
  for (int i = 0; i < ticks; ++i) tick();
  return {static_cast<double>(ThreadCpuTime100ns() - cpuStart) / 10.0, WallMicroseconds() - wallStart};
}

// A bare layered window given the same content again and again.
class RepeatedPicture {
 public:
  RepeatedPicture(HINSTANCE instance, POINT position, SIZE size, HDC content)
      : window_(instance, position, size) {
    if (surface_.Create(size.cx, size.cy))
      BitBlt(surface_.MemoryDC(), 0, 0, size.cx, size.cy, content, 0, 0, SRCCOPY);
    Update();
    window_.Show();
  }

  void Update() { window_.Present(surface_.MemoryDC()); }

 private:
  BareLayeredWindow window_;
  CSurface surface_;
};

// One tick as it was before only the changes were presented: the window
// placed from the work area, the next frame drawn whole, the drag mode read,
// the whole back buffer presented.
void PresentWhole(CAnimWnd& window, CAnimation& pacer) {
  RECT area = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  int width = 0;
  int height = 0;
  POINT position = {window.PlaceX(&area, &width), window.PlaceY(&area, &height)};
  SIZE size = {width, height};
  pacer.DrawNextFrame(window.MemoryDC(), size);
  static_cast<void>(GetWindowLongA(window.Handle(), GWL_EXSTYLE));
  POINT source = {0, 0};
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 128, AC_SRC_ALPHA};
  UpdateLayeredWindow(window.Handle(), nullptr, &position, &size, window.MemoryDC(), &source, 0, &blend,
                      ULW_ALPHA);
}

// Heap calls the program makes over ticks calls of tick; false in counted when
// the counter did not see a block of the engine's own.
template <typename Tick>
uint64_t HeapCallsOver(int ticks, Tick&& tick, bool& counted) {
  const HeapCallCounter counter;
  // The engine is not started, so recycling is off and every EngineAlloc
  // reaches the heap: one block proves the counter sees the engine's.
  const uint64_t installed = HeapCallCounter::Calls();
  EngineFree(EngineAlloc(64));
  counted = HeapCallCounter::Complete() && HeapCallCounter::Calls() - installed == 1;
  const uint64_t before = HeapCallCounter::Calls();
  for (int i = 0; i < ticks; ++i) tick();
  return HeapCallCounter::Calls() - before;
}

void MeasureAtScale(CAnimation& pacer, float scale) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  CAnimWnd window;
  if (!window.Create(instance)) {
    std::printf("scale %.1f: the pacer window was not created\n", scale);
    return;
  }
  window.SetScale(scale, scale);
  window.Play(&pacer);
  int width = 0;
  int height = 0;
  const POINT position = {window.PlaceX(nullptr, &width), window.PlaceY(nullptr, &height)};
  RepeatedPicture bare(instance, position, {width, height}, window.MemoryDC());

  const auto present = [&window] { window.Present(); };
  const auto presentWhole = [&window, &pacer] { PresentWhole(window, pacer); };
  const auto update = [&bare] { bare.Update(); };
  Measure(20, update);
  Measure(20, presentWhole);
  const Cost warmUp = Measure(20, present);
  const int ticksPerBlock = std::max(5, static_cast<int>(kBlockMicroseconds * 20 / warmUp.wallUs));
  Cost presentTotal;
  Cost wholeTotal;
  Cost bareTotal;
  for (int block = 0; block < kBlocks; ++block) {
    presentTotal += Measure(ticksPerBlock, present);
    wholeTotal += Measure(ticksPerBlock, presentWhole);
    bareTotal += Measure(ticksPerBlock, update);
  }
  const double ticks = static_cast<double>(kBlocks) * ticksPerBlock;

  bool counted = false;
  const int countedTicks = 4 * ticksPerBlock;
  const uint64_t heapCalls = HeapCallsOver(countedTicks, present, counted);

  std::printf("scale %.1f, window %d x %d, %d blocks of %d ticks each, taken in turn:\n", scale, width,
              height, kBlocks, ticksPerBlock);
  std::printf("  Present              cpu %8.1f us/tick   wall %8.1f us/tick\n", presentTotal.cpuUs / ticks,
              presentTotal.wallUs / ticks);
  std::printf("  whole present        cpu %8.1f us/tick   wall %8.1f us/tick\n", wholeTotal.cpuUs / ticks,
              wholeTotal.wallUs / ticks);
  std::printf("  UpdateLayeredWindow  cpu %8.1f us/tick   wall %8.1f us/tick\n", bareTotal.cpuUs / ticks,
              bareTotal.wallUs / ticks);
  std::printf("  Present / whole      cpu %8.3f           wall %8.3f\n",
              presentTotal.cpuUs / wholeTotal.cpuUs, presentTotal.wallUs / wholeTotal.wallUs);
  std::printf("  whole / bare update  cpu %8.3f           wall %8.3f          (goal <= 1.2)\n",
              wholeTotal.cpuUs / bareTotal.cpuUs, wholeTotal.wallUs / bareTotal.wallUs);
  std::printf("  heap calls by the program over %d ticks: %llu%s\n", countedTicks,
              static_cast<unsigned long long>(heapCalls),
              counted ? "" : " (the counter missed an allocation: not trustworthy)");
  window.Stop();
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<SyntheticPacer> synthetic;
  const char* path = argc > 1 ? argv[1] : nullptr;
  if (path == nullptr) {
    synthetic = std::make_unique<SyntheticPacer>(200, 40);
    path = synthetic->Path();
  }
  CAnimation pacer;
  const int loaded = pacer.Load(path);
  if (loaded != engine_result::kDone) {
    std::printf("%s did not load: %d\n", path, loaded);
    return 1;
  }
  std::printf("pacer %s: %u x %u, %u frames\n", argc > 1 ? argv[1] : "(synthetic disc)", pacer.Width(),
              pacer.Height(), pacer.FrameCount());
  for (const float scale : {1.0f, 2.5f, 5.0f}) MeasureAtScale(pacer, scale);
  return 0;
}
