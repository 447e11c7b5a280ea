#include "MainFrame.h"

#include "AppTitles.h"

namespace {
constexpr char kMainFrameClass[] = "HalcyraMainFrame";
}

bool CMainFrame::Create() {
  if (!CFrameWnd::Create(kMainFrameClass, kMainFrameTitle)) return false;
  const HWND frame = GetSafeHwnd();
  ShowWindow(frame, SW_HIDE);
  UpdateWindow(frame);
  SetWindowTextA(frame, kMainFrameTitle);
  return true;
}
