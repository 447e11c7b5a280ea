/*
 * Routes the frame's commands: exit destroys the window, other commands go to the application
 * object, and the window's destruction ends the message loop.
 */
#include "FrameWnd.h"

#include "WinApp.h"

namespace fw {

bool CFrameWnd::Create(const char* className, const char* title) {
  return CreateBound(className, title, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
}

bool CFrameWnd::OnCommand(UINT id, UINT, HWND) {
  if (id == kAppExitCommand) {
    DestroyWindow(GetSafeHwnd());
    return true;
  }
  CWinApp* app = CWinApp::Current();
  return app != nullptr && app->OnCommand(id);
}

void CFrameWnd::OnDestroy() {
  CWinApp* app = CWinApp::Current();
  // Another frame may have been registered since, and its entry must stay.
  if (app != nullptr && app->MainWnd() == this) app->SetMainWnd(nullptr);
  PostQuitMessage(0);
}

}  // namespace fw
