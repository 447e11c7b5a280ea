#pragma once

#include <string>

#include "TrayIcon.h"
#include "Wnd.h"

// The tray icon of the main frame, as the program uses it: shown and
// removed, its tip and its balloons, and the Options panel its double-click
// opens. Its owner is the frame; the application reaches the icon through
// this, never through the frame itself.
class CFrameTray {
 public:
  CFrameTray(CTrayIcon& icon, const fw::CWnd& frame) : icon_(icon), frame_(frame) {}
  CFrameTray(const CFrameTray&) = delete;
  CFrameTray& operator=(const CFrameTray&) = delete;

  void Add();
  void Remove();
  // The tip says whether the user paused the pacer.
  void ShowPaused(bool paused);
  // A balloon with the program's name as its title.
  void ShowBalloon(const std::string& text) const;
  // An open Options panel comes forward, or else one opens.
  void FocusOrOpenOptions();

 private:
  CTrayIcon& icon_;
  const fw::CWnd& frame_;
};
