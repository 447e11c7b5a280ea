#include "FrameTray.h"

#include "CommandIds.h"

namespace {
// The Options panel's caption, by which an open panel is found.
constexpr char kOptionsPanelCaption[] = "Options   ";
// The tray icon's tip while the user has paused the pacer; none otherwise.
constexpr char kPausedTrayTip[] = "Halcyra (paused)";
constexpr char kTrayBalloonTitle[] = "Halcyra";
}  // namespace

void CFrameTray::Add() { icon_.Add(frame_.GetSafeHwnd()); }

void CFrameTray::Remove() { icon_.Remove(frame_.GetSafeHwnd()); }

void CFrameTray::ShowPaused(bool paused) { icon_.SetTip(frame_.GetSafeHwnd(), paused ? kPausedTrayTip : ""); }

void CFrameTray::ShowBalloon(const std::string& text) const {
  icon_.ShowBalloon(frame_.GetSafeHwnd(), kTrayBalloonTitle, text);
}

void CFrameTray::FocusOrOpenOptions() {
  const HWND frame = frame_.GetSafeHwnd();
  const HWND panel = FindWindowA(nullptr, kOptionsPanelCaption);
  if (panel != nullptr) {
    SetForegroundWindow(frame);
    // While a dialog it opened is up, the panel waits disabled beneath it and
    // the dialog is where the user goes on.
    SetFocus(GetLastActivePopup(panel));
    return;
  }
  // Posted, so the tray's notification returns before the panel's modal loop runs.
  PostMessageA(frame, WM_COMMAND, command::kOptions, 0);
}
