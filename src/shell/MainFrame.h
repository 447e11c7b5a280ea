#pragma once

#include <memory>

#include "CopyDataListener.h"
#include "DesktopSight.h"
#include "FrameTray.h"
#include "FrameWnd.h"
#include "Scoped.h"
#include "SessionNotification.h"
#include "TrayIcon.h"
#include "TrayMenuListener.h"

// The hidden main window: target of every command, carrier of the title by
// which a second copy of the program finds this one, and owner of the tray
// icon, whose mouse events it receives. It also hears when the shell starts
// again, and when the session locks or loses its connection, the display
// sleeps or the machine suspends, which it tells desktopListener; a session
// that is locked or disconnected when the frame is made counts from then.
// When the Windows session ends, or the frame is asked to close, the
// program exits.
class CMainFrame : public fw::CFrameWnd {
 public:
  explicit CMainFrame(CDesktopSightListener& desktopListener) : desktopListener_(desktopListener) {}

  // Creates the frame hidden at 0, 0 with size 0 x 0, titled kMainFrameTitle.
  [[nodiscard]] bool Create();
  // Where Create asks how the session stands; the system unless a test sets
  // another.
  void SetSessionStateQuery(SessionStateQuery query) { sessionStateQuery_ = query; }

  // The tray icon as the program shows and removes it, sets its tip and
  // shows its balloons.
  CFrameTray& Tray() { return tray_; }
  const CTrayIcon& TrayIcon() const { return trayIcon_; }
  // Where what a second copy sends goes; without one it is not taken.
  void ReceiveCopyDataWith(const CCopyDataListener& listener) { copyDataListener_ = &listener; }
  // Who readies the tray menu each time before it shows; without one it
  // shows as its resource holds it.
  void PrepareTrayMenuWith(CTrayMenuListener& listener) { trayMenuListener_ = &listener; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  // mouseMessage is what happened over the icon; the icon id is not needed.
  LRESULT OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);
  void ShowTrayMenu();

  // The end of the Windows session (log-off, restart, shut down), or a
  // request to close the frame, ends the program as Exit does; a session
  // end that was called off changes nothing.
  LRESULT OnEndSession(bool ending);
  LRESULT OnTaskbarCreated();
  LRESULT OnSessionChange(WPARAM event);
  LRESULT OnPowerBroadcast(WPARAM event, LPARAM setting);
  void NoteUnseen(UnseenReason reason, bool holds);

  CTrayIcon trayIcon_;
  CFrameTray tray_{trayIcon_, *this};
  CDesktopSightListener& desktopListener_;
  const CCopyDataListener* copyDataListener_ = nullptr;
  CTrayMenuListener* trayMenuListener_ = nullptr;
  CDesktopSight desktopSight_;
  // The message a shell broadcasts when it starts; 0 until registered.
  UINT taskbarCreatedMessage_ = 0;
  SessionStateQuery sessionStateQuery_ = &CurrentSessionState;
  std::unique_ptr<CSessionNotification> sessionNotification_;
  fw::ScopedPowerNotification displayStateNotification_;
};
