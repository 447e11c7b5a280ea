#include "MainFrame.h"

#include <cstddef>
#include <optional>

#include "AppTitles.h"
#include "CommandIds.h"
#include "Scoped.h"
#include "TrayResourceIds.h"

namespace {
// The tray menu opens this far above the pointer.
constexpr int kMenuLift = 10;
// What a shell broadcasts once its taskbar is there, after a restart too.
constexpr char kTaskbarCreatedMessage[] = "TaskbarCreated";

// The console display state a power-setting record holds; none for a record
// of another setting or size, or one that cannot be read. Another program
// can send the message too, with an address that is no record: the record is
// copied out with a read that fails where a plain one would fault.
std::optional<DWORD> ConsoleDisplayState(LPARAM setting) {
  struct DisplayStateRecord {
    GUID powerSetting;
    DWORD dataLength;
    DWORD state;
  } record{};
  static_assert(offsetof(DisplayStateRecord, state) == offsetof(POWERBROADCAST_SETTING, Data));
  SIZE_T read = 0;
  if (!ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<const void*>(setting), &record, sizeof record,
                         &read) ||
      read != sizeof record)
    return std::nullopt;
  if (record.powerSetting != GUID_CONSOLE_DISPLAY_STATE || record.dataLength != sizeof record.state)
    return std::nullopt;
  return record.state;
}

}  // namespace

bool CMainFrame::Create() {
  if (!CFrameWnd::Create(kMainFrameClass, kMainFrameTitle)) return false;
  const HWND frame = GetSafeHwnd();
  ShowWindow(frame, SW_HIDE);
  UpdateWindow(frame);
  SetWindowTextA(frame, kMainFrameTitle);
  taskbarCreatedMessage_ = RegisterWindowMessageA(kTaskbarCreatedMessage);
  // A program started with more rights than the shell would otherwise never
  // hear the shell's broadcast.
  if (taskbarCreatedMessage_ != 0)
    ChangeWindowMessageFilterEx(frame, taskbarCreatedMessage_, MSGFLT_ALLOW, nullptr);
  sessionNotification_ = std::make_unique<CSessionNotification>(frame);
  // Asked once registered, so that no change falls between the two.
  const SessionState session = sessionStateQuery_();
  NoteUnseen(UnseenReason::kSessionLocked, session.locked);
  NoteUnseen(UnseenReason::kDisconnected, session.disconnected);
  // The current state arrives at once, and then each change.
  displayStateNotification_.Reset(
      RegisterPowerSettingNotification(frame, &GUID_CONSOLE_DISPLAY_STATE, DEVICE_NOTIFY_WINDOW_HANDLE));
  return true;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRAYNOTIFY) return OnTrayNotify(wParam, lParam);
  if (message == WM_COPYDATA && copyDataListener_ != nullptr)
    return copyDataListener_->OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
  if (message == taskbarCreatedMessage_ && taskbarCreatedMessage_ != 0) return OnTaskbarCreated();
  if (message == WM_WTSSESSION_CHANGE) return OnSessionChange(wParam);
  if (message == WM_POWERBROADCAST) return OnPowerBroadcast(wParam, lParam);
  // The frame never stands in the way of the end of the Windows session.
  if (message == WM_QUERYENDSESSION) return TRUE;
  if (message == WM_ENDSESSION) return OnEndSession(wParam != FALSE);
  if (message == WM_CLOSE) return OnEndSession(true);
  return CFrameWnd::WindowProc(message, wParam, lParam);
}

void CMainFrame::OnDestroy() {
  // Both registrations go while the window still exists.
  sessionNotification_.reset();
  displayStateNotification_.Reset();
  CFrameWnd::OnDestroy();
}

LRESULT CMainFrame::OnTrayNotify(WPARAM /*iconId*/, LPARAM mouseMessage) {
  // Moves, single clicks, the presses before a double-click and the right
  // button going down are all ignored.
  switch (mouseMessage) {
    case WM_RBUTTONUP:
      ShowTrayMenu();
      break;
    case WM_LBUTTONDBLCLK:
      tray_.FocusOrOpenOptions();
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
  if (trayMenuListener_ != nullptr) trayMenuListener_->OnTrayMenuShowing(popup);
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

LRESULT CMainFrame::OnEndSession(bool ending) {
  // Sent, not posted: once Windows hears back that the session may end, it
  // may end the process at any moment, so the program ends as its own Exit
  // ends it, the session's minutes written, before this returns.
  if (ending) SendMessageA(GetSafeHwnd(), WM_COMMAND, command::kExitProgram, 0);
  return 0;
}

LRESULT CMainFrame::OnTaskbarCreated() {
  trayIcon_.AddAgainAfterShellRestart(GetSafeHwnd());
  return 0;
}

LRESULT CMainFrame::OnSessionChange(WPARAM event) {
  switch (event) {
    case WTS_SESSION_LOCK:
      NoteUnseen(UnseenReason::kSessionLocked, true);
      break;
    case WTS_SESSION_UNLOCK:
      NoteUnseen(UnseenReason::kSessionLocked, false);
      break;
    // A session taken over from the console by a remote one, or back, is
    // connected again whichever way it went.
    case WTS_CONSOLE_DISCONNECT:
    case WTS_REMOTE_DISCONNECT:
      NoteUnseen(UnseenReason::kDisconnected, true);
      break;
    case WTS_CONSOLE_CONNECT:
    case WTS_REMOTE_CONNECT:
      NoteUnseen(UnseenReason::kDisconnected, false);
      break;
    default:
      break;
  }
  return 0;
}

LRESULT CMainFrame::OnPowerBroadcast(WPARAM event, LPARAM setting) {
  switch (event) {
    case PBT_APMSUSPEND:
      NoteUnseen(UnseenReason::kSuspended, true);
      break;
    // Every resume is reported as automatic; one with the user there is
    // reported a second time, as a resume from suspend.
    case PBT_APMRESUMEAUTOMATIC:
    case PBT_APMRESUMESUSPEND:
      NoteUnseen(UnseenReason::kSuspended, false);
      break;
    case PBT_POWERSETTINGCHANGE: {
      // The system sends this message with a record of its own. Any program
      // may post it, with whatever lParam it likes: a posted copy is never
      // read.
      if (!InSendMessage()) break;
      const std::optional<DWORD> state = ConsoleDisplayState(setting);
      // A dimmed display still shows the pacer.
      if (state) NoteUnseen(UnseenReason::kDisplayOff, *state == PowerMonitorOff);
      break;
    }
    default:
      break;
  }
  return TRUE;
}

void CMainFrame::NoteUnseen(UnseenReason reason, bool holds) {
  if (!desktopSight_.Note(reason, holds)) return;
  if (desktopSight_.IsSeen())
    desktopListener_.OnDesktopSeen();
  else
    desktopListener_.OnDesktopUnseen();
}
