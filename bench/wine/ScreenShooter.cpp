// Works the running program's panels for the screenshot script:
//   panel_shooter open COMMAND "CAPTION"  posts the command to the program and
//                                         prints the panel's screen rectangle
//                                         (left top width height) once shown
//   panel_shooter wait "CAPTION"          the same, without a command
//   panel_shooter close "CAPTION"         cancels the panel and waits for it to go
// Every wait is bounded; the exit code is 1 when one ran out.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "WaitUntil.h"

namespace {

constexpr char kMainFrameTitle[] = "Halcyra  ";
constexpr DWORD kTimeoutMs = 15000;
// Time for the panel to finish drawing after it first shows.
constexpr DWORD kPaintMs = 700;

HWND VisibleWindowTitled(const char* title) {
  const HWND window = FindWindowA(nullptr, title);
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

int PrintWhenShown(const char* caption) {
  HWND panel = nullptr;
  if (!WaitUntil([&] { return (panel = VisibleWindowTitled(caption)) != nullptr; }, kTimeoutMs)) return 1;
  Sleep(kPaintMs);
  RECT rect{};
  GetWindowRect(panel, &rect);
  std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "open" && argc == 4) {
    HWND frame = nullptr;
    if (!WaitUntil([&] { return (frame = FindWindowA(nullptr, kMainFrameTitle)) != nullptr; }, kTimeoutMs))
      return 1;
    PostMessageA(frame, WM_COMMAND, static_cast<WPARAM>(std::atoi(argv[2])), 0);
    return PrintWhenShown(argv[3]);
  }
  if (mode == "wait" && argc == 3) return PrintWhenShown(argv[2]);
  if (mode == "close" && argc == 3) {
    const HWND panel = FindWindowA(nullptr, argv[2]);
    if (panel == nullptr) return 1;
    PostMessageA(panel, WM_COMMAND, IDCANCEL, 0);
    return WaitUntil([&] { return !IsWindow(panel); }, kTimeoutMs) ? 0 : 1;
  }
  std::fputs("usage: panel_shooter open COMMAND CAPTION | wait CAPTION | close CAPTION\n", stderr);
  return 2;
}
