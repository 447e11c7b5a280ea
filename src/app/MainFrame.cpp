#include "MainFrame.h"

#include "AppTitles.h"
#include "CommandIds.h"
#include "CommandLineReceiver.h"
#include "Scoped.h"
#include "TrayResourceIds.h"

namespace {
// The Options panel's caption, by which an open panel is found.
constexpr char kOptionsPanelCaption[] = "Options   ";
// The tray menu opens this far above the pointer.
constexpr int kMenuLift = 10;
}  // namespace

bool CMainFrame::Create() {
  if (!CFrameWnd::Create(kMainFrameClass, kMainFrameTitle)) return false;
  const HWND frame = GetSafeHwnd();
  ShowWindow(frame, SW_HIDE);
  UpdateWindow(frame);
  SetWindowTextA(frame, kMainFrameTitle);
  return true;
}

void CMainFrame::AddTrayIcon() const { trayIcon_.Add(GetSafeHwnd()); }

void CMainFrame::RemoveTrayIcon() const { CTrayIcon::Remove(GetSafeHwnd()); }

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRAYNOTIFY) return OnTrayNotify(wParam, lParam);
  if (message == WM_COPYDATA && commandLine_ != nullptr)
    return commandLine_->OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
  return CFrameWnd::WindowProc(message, wParam, lParam);
}

LRESULT CMainFrame::OnTrayNotify(WPARAM /*iconId*/, LPARAM mouseMessage) {
  // Moves, single clicks, the presses before a double-click and the right
  // button going down are all ignored.
  switch (mouseMessage) {
    case WM_RBUTTONUP:
      ShowTrayMenu();
      break;
    case WM_LBUTTONDBLCLK:
      FocusOrOpenOptions();
      break;
    default:
      break;
  }
  return 0;
}

void CMainFrame::ShowTrayMenu() {
  POINT pointer{};
  GetCursorPos(&pointer);
  const fw::ScopedMenu menu(LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAY_MENU)));
  const HMENU popup = GetSubMenu(menu.Get(), 0);
  if (popup == nullptr) return;
  const HWND frame = GetSafeHwnd();
  // The window must be in the foreground or the menu will not close when the
  // user clicks away from it.
  SetForegroundWindow(frame);
  // Returns when the menu closes; a chosen item reaches the frame as a command.
  TrackPopupMenu(popup, TPM_RIGHTBUTTON, pointer.x, pointer.y - kMenuLift, 0, frame, nullptr);
  // Completes the switch to this window's task; without it the next menu
  // opened from the tray can close again at once.
  PostMessageA(frame, WM_NULL, 0, 0);
}

void CMainFrame::FocusOrOpenOptions() {
  const HWND frame = GetSafeHwnd();
  const HWND panel = FindWindowA(nullptr, kOptionsPanelCaption);
  if (panel != nullptr) {
    SetForegroundWindow(frame);
    SetFocus(panel);
    return;
  }
  // Posted, so the tray's notification returns before the panel's modal loop runs.
  PostMessageA(frame, WM_COMMAND, command::kOptions, 0);
}
