#include "WinApp.h"

#include <algorithm>

namespace fw {

CWinApp* CWinApp::current_ = nullptr;

CWinApp::CWinApp() { current_ = this; }

CWinApp::~CWinApp() {
  if (current_ == this) current_ = nullptr;
}

int CWinApp::Run() {
  MSG message{};
  int failuresInARow = 0;
  for (;;) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) break;
    if (got == -1) {
      // A message the system could not hand over (under Wine, one of 2 MiB
      // or more sent from another process) fails this one call; the next
      // goes on. A failure that stayed would spin the loop, so each one in a
      // row waits twice as long, up to a limit.
      Sleep(FailureBackOffMs(++failuresInARow));
      continue;
    }
    failuresInARow = 0;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  exitCode_ = static_cast<int>(message.wParam);
  return ExitInstance();
}

DWORD CWinApp::FailureBackOffMs(int failuresInARow) {
  return std::min(kLongestBackOffMs, DWORD{1} << std::min(failuresInARow, kBackOffDoublings));
}

int RunApplication(HINSTANCE instance) {
  CWinApp* app = CWinApp::Current();
  if (app == nullptr) return 1;
  app->instance_ = instance;
  if (!app->InitInstance()) return app->exitCode_;
  return app->Run();
}

}  // namespace fw
