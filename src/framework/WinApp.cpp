#include "WinApp.h"

namespace fw {

CWinApp* CWinApp::current_ = nullptr;

CWinApp::CWinApp() { current_ = this; }

CWinApp::~CWinApp() {
  if (current_ == this) current_ = nullptr;
}

int CWinApp::Run() {
  MSG message{};
  BOOL got = FALSE;
  while ((got = GetMessageA(&message, nullptr, 0, 0)) != 0) {
    if (got == -1) break;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  exitCode_ = got == 0 ? static_cast<int>(message.wParam) : 1;
  return ExitInstance();
}

int RunApplication(HINSTANCE instance) {
  CWinApp* app = CWinApp::Current();
  if (app == nullptr) return 1;
  app->instance_ = instance;
  if (!app->InitInstance()) return app->exitCode_;
  return app->Run();
}

}  // namespace fw
