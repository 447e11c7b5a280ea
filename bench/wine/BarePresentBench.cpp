// What the platform costs to present a pacer's own pictures, without the
// pacer's logic: the frames drawn once beforehand at the size the pacer window
// has at that scale, then handed whole to a bare layered window through
// UpdateLayeredWindow, in ping-pong order, PRESENTS_PER_SECOND times a second
// from a plain thread timer (the rate the pacer ticked at). Reports the
// presents per second and the process's CPU per present:
//
//   bare_present_bench.exe PACER.aad SCALE SECONDS PRESENTS_PER_SECOND

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Animation.h"
#include "BareLayeredWindow.h"
#include "BenchClock.h"
#include "EngineResult.h"
#include "PacerPlacement.h"
#include "TestWindows.h"

namespace {

// The pacer's frames, each drawn at the window's size, shown forward then
// back as the pacer plays them.
class PingPongPictures {
 public:
  PingPongPictures(CAnimation& pacer, SIZE size) {
    for (uint32_t frame = 0; frame < pacer.FrameCount(); ++frame) {
      auto picture = std::make_unique<CSurface>();
      if (!picture->Create(size.cx, size.cy)) return;
      pacer.DrawNextFrame(picture->MemoryDC(), size);
      pictures_.push_back(std::move(picture));
    }
  }

  bool Complete(const CAnimation& pacer) const { return pictures_.size() == pacer.FrameCount(); }

  HDC Next() {
    const size_t count = pictures_.size();
    const size_t cycle = count > 1 ? 2 * count - 2 : 1;
    const size_t at = step_ % cycle;
    ++step_;
    return pictures_[at < count ? at : cycle - at]->MemoryDC();
  }

 private:
  std::vector<std::unique_ptr<CSurface>> pictures_;
  size_t step_ = 0;
};

struct Presenter {
  BareLayeredWindow* window;
  PingPongPictures* pictures;
  uint64_t presents = 0;
};

Presenter* presenter = nullptr;

void CALLBACK PresentNext(HWND, UINT, UINT_PTR, DWORD) {
  presenter->window->Present(presenter->pictures->Next());
  ++presenter->presents;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::printf("usage: bare_present_bench.exe PACER.aad SCALE SECONDS PRESENTS_PER_SECOND\n");
    return 2;
  }
  const auto scale = static_cast<float>(std::atof(argv[2]));
  const double seconds = std::atof(argv[3]);
  const double rate = std::atof(argv[4]);
  CAnimation pacer;
  if (pacer.Load(argv[1]) != engine_result::kDone || rate <= 0) {
    std::printf("%s could not be presented\n", argv[1]);
    return 1;
  }
  // Where the pacer window sits on a first run: centred at the bottom.
  RECT area = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  const auto across = pacer_placement::Place({area.left, area.right}, pacer.Width(), scale, 50.0f);
  const auto down = pacer_placement::Place({area.top, area.bottom}, pacer.Height(), scale, 100.0f);
  const SIZE size = {across.extent, down.extent};
  PingPongPictures pictures(pacer, size);
  if (!pictures.Complete(pacer)) {
    std::printf("the pictures of %s were not made\n", argv[1]);
    return 1;
  }
  BareLayeredWindow window(GetModuleHandleA(nullptr), {across.origin, down.origin}, size);
  window.Present(pictures.Next());
  window.Show();
  Presenter state = {&window, &pictures};
  presenter = &state;
  const UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(1000.0 / rate + 0.5), &PresentNext);

  // The first seconds, while the process settles, are left out, as the
  // pacer's own run leaves them out.
  const double settledMs = WallMilliseconds() + 3000.0;
  while (WallMilliseconds() < settledMs) DispatchMessagesForAWhile(100);
  const uint64_t presentsBefore = state.presents;
  const uint64_t cpuBefore = ProcessCpuTime100ns();
  const double start = WallMilliseconds();
  while (WallMilliseconds() < start + seconds * 1000.0) DispatchMessagesForAWhile(100);
  const double elapsedMs = WallMilliseconds() - start;
  const uint64_t cpu = ProcessCpuTime100ns() - cpuBefore;
  const uint64_t presents = state.presents - presentsBefore;
  KillTimer(nullptr, timer);
  std::printf("window %ld x %ld presents/s %.2f cpu %.2f %% cpu-ms-per-present %.3f\n", size.cx, size.cy,
              static_cast<double>(presents) * 1000.0 / elapsedMs,
              static_cast<double>(cpu) / 1e4 / elapsedMs * 100.0,
              presents > 0 ? static_cast<double>(cpu) / 1e4 / static_cast<double>(presents) : 0.0);
  return 0;
}
