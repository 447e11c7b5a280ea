/*
 * Looks up the main window at each call and sends it the command synchronously.
 */
#include "DialogCommand.h"

#include "FrameWnd.h"
#include "WinApp.h"

void SendToMainWindow(UINT command) {
  const fw::CWinApp* app = fw::CWinApp::Current();
  if (app == nullptr || app->MainWnd() == nullptr) return;
  SendMessageA(app->MainWnd()->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
}
