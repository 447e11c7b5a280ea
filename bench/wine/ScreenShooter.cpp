// Works the running program's windows for take-screenshots.sh:
//   screen_shooter open COMMAND "CAPTION"  posts the command to the program and
//                                          prints the window's screen rectangle
//                                          (left top width height) once shown
//   screen_shooter wait "CAPTION"          the same, without a command
//   screen_shooter close "CAPTION"         cancels the window and waits for it to go
//   screen_shooter menu                    opens the tray menu as a right click
//                                          on the icon does and prints its rectangle
//   screen_shooter close-menu              closes the open tray menu
//   screen_shooter exit                    ends the program as its Exit item does
// Every wait is bounded; the exit code is 1 when one ran out.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "CommandIds.h"
#include "WaitUntil.h"

namespace {

constexpr char kMainFrameTitle[] = "Halcyra  ";
constexpr char kMenuClass[] = "#32768";
// The tray icon's callback message, as the shell sends it.
constexpr UINT kTrayNotify = WM_USER + 20;
constexpr DWORD kTimeoutMs = 15000;
// Time for the window to finish drawing after it first shows.
constexpr DWORD kPaintMs = 700;

HWND VisibleWindow(const char* windowClass, const char* title) {
  const HWND window = FindWindowA(windowClass, title);
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

HWND MainFrame() {
  HWND frame = nullptr;
  WaitUntil([&] { return (frame = FindWindowA(nullptr, kMainFrameTitle)) != nullptr; }, kTimeoutMs);
  return frame;
}

int PrintRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  return 0;
}

int PrintWhenShown(const char* windowClass, const char* title) {
  HWND window = nullptr;
  if (!WaitUntil([&] { return (window = VisibleWindow(windowClass, title)) != nullptr; }, kTimeoutMs))
    return 1;
  Sleep(kPaintMs);
  // Drawn as the active window, whichever process has the foreground.
  if (windowClass == nullptr) {
    SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(kPaintMs);
  }
  return PrintRect(window);
}

int PostToFrame(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND frame = MainFrame();
  if (frame == nullptr) return 1;
  PostMessageA(frame, message, wParam, lParam);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "open" && argc == 4) {
    if (PostToFrame(WM_COMMAND, static_cast<WPARAM>(std::atoi(argv[2])), 0) != 0) return 1;
    return PrintWhenShown(nullptr, argv[3]);
  }
  if (mode == "wait" && argc == 3) return PrintWhenShown(nullptr, argv[2]);
  if (mode == "close" && argc == 3) {
    const HWND window = FindWindowA(nullptr, argv[2]);
    if (window == nullptr) return 1;
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    return WaitUntil([&] { return !IsWindow(window); }, kTimeoutMs) ? 0 : 1;
  }
  if (mode == "menu" && argc == 2) {
    // The menu opens at the pointer.
    SetCursorPos(1500, 700);
    if (PostToFrame(kTrayNotify, 0, WM_RBUTTONUP) != 0) return 1;
    return PrintWhenShown(kMenuClass, nullptr);
  }
  if (mode == "close-menu" && argc == 2) {
    const HWND menu = VisibleWindow(kMenuClass, nullptr);
    if (menu == nullptr) return 1;
    PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    return WaitUntil([] { return VisibleWindow(kMenuClass, nullptr) == nullptr; }, kTimeoutMs) ? 0 : 1;
  }
  if (mode == "exit" && argc == 2) return PostToFrame(WM_COMMAND, command::kExitProgram, 0);
  std::fputs(
      "usage: screen_shooter open COMMAND CAPTION | wait CAPTION | close CAPTION | menu | close-menu | "
      "exit\n",
      stderr);
  return 2;
}
