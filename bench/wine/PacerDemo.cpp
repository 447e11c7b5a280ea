// Shows a pacer playing over a striped stand-in for the desktop, so that its
// per-pixel alpha can be seen on a display with nothing else on it.
//
//   pacer_demo.exe PACER.aad [SECONDS] [SCALE]   (10 s, scale 1.5)

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "AnimWnd.h"
#include "EngineResult.h"
#include "TestWindows.h"

namespace {

constexpr char kBackdropClassName[] = "HalcyraDemoBackdropCls";

LRESULT CALLBACK BackdropProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  constexpr int kStripe = 48;
  for (int x = 0; x < client.right; x += kStripe) {
    const RECT stripe = {x, 0, x + kStripe, client.bottom};
    // The stock DC brush takes any colour and is never deleted.
    SetDCBrushColor(dc, (x / kStripe) % 2 == 0 ? RGB(236, 232, 222) : RGB(70, 84, 104));
    FillRect(dc, &stripe, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }
  EndPaint(window, &paint);
  return 0;
}

// A full-screen window that is not topmost, standing in for the desktop.
class Backdrop {
 public:
  explicit Backdrop(HINSTANCE instance) {
    RegisterWindowClass(instance, kBackdropClassName, &BackdropProc);
    window_ =
        CreateWindowExA(0, kBackdropClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                        GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
  }
  ~Backdrop() { DestroyWindow(window_); }
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

 private:
  HWND window_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pacer_demo.exe PACER.aad [SECONDS] [SCALE]\n");
    return 2;
  }
  const DWORD seconds = argc > 2 ? static_cast<DWORD>(std::atoi(argv[2])) : 10;
  const float scale = argc > 3 ? static_cast<float>(std::atof(argv[3])) : 1.5f;
  const HINSTANCE instance = GetModuleHandleA(nullptr);

  const Backdrop backdrop(instance);
  CAnimation pacer;
  CAnimWnd window;
  if (pacer.Load(argv[1]) != engine_result::kDone || !window.Create(instance)) {
    std::fprintf(stderr, "%s could not be shown\n", argv[1]);
    return 1;
  }
  window.SetScale(scale, scale);
  window.SetOpacity(230);
  window.SetPositionPercent(50.0f, 60.0f);
  window.Play(&pacer);
  // The screenshot script waits for this line before it counts the inhale.
  std::printf("playing\n");
  std::fflush(stdout);

  const DWORD deadline = GetTickCount() + seconds * 1000;
  while (GetTickCount() < deadline) {
    DispatchMessagesForAWhile(100);
  }
  window.Stop();
  return 0;
}
