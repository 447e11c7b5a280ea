#pragma once

#include <windows.h>

namespace fw {

class CFrameWnd;

// The application object: one per process, constructed before WinMain runs.
// WinMain calls InitInstance, runs the message loop while it answered true,
// and calls ExitInstance when the loop ends.
class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  static CWinApp* Current() { return current_; }

  virtual bool InitInstance() { return true; }
  // Answers the process exit code.
  virtual int ExitInstance() { return exitCode_; }
  // Commands the main frame did not handle itself.
  virtual bool OnCommand(UINT /*id*/) { return false; }

  // The message loop; answers ExitInstance's code once the quit message comes.
  int Run();

  HINSTANCE Instance() const { return instance_; }
  // The process exit code when InitInstance answers false.
  void SetExitCode(int code) { exitCode_ = code; }
  CFrameWnd* MainWnd() const { return mainWnd_; }
  void SetMainWnd(CFrameWnd* frame) { mainWnd_ = frame; }

 private:
  // How long the loop waits after failing to get a message this many times
  // in a row: 2, 4, 8 ... milliseconds, never more than kLongestBackOffMs.
  static constexpr DWORD kLongestBackOffMs = 100;
  static constexpr int kBackOffDoublings = 7;
  static DWORD FailureBackOffMs(int failuresInARow);

  friend int RunApplication(HINSTANCE instance);
  static CWinApp* current_;
  HINSTANCE instance_ = nullptr;
  CFrameWnd* mainWnd_ = nullptr;
  int exitCode_ = 0;
};

// What WinMain does with the one application object.
int RunApplication(HINSTANCE instance);

}  // namespace fw
