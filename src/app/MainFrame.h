#pragma once

#include "FrameWnd.h"
#include "TrayIcon.h"

class CCommandLineReceiver;

// The hidden main window: target of every command, carrier of the title by
// which a second copy of the program finds this one, and owner of the tray
// icon, whose mouse events it receives.
class CMainFrame : public fw::CFrameWnd {
 public:
  // Creates the frame hidden at 0, 0 with size 0 x 0, titled kMainFrameTitle.
  [[nodiscard]] bool Create();

  void AddTrayIcon() const;
  void RemoveTrayIcon() const;
  // Where a second copy's arguments go; without one they are not taken.
  void ReceiveCommandLinesWith(const CCommandLineReceiver& receiver) { commandLine_ = &receiver; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // mouseMessage is what happened over the icon; the icon id is not needed.
  LRESULT OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);
  void ShowTrayMenu();
  void FocusOrOpenOptions();

  CTrayIcon trayIcon_;
  const CCommandLineReceiver* commandLine_ = nullptr;
};
