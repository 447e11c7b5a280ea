#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "Scoped.h"
#include "WaitUntil.h"

// Starts the real program and works it through window messages, as a user
// would. Every wait is bounded.
class HalcyraProcess {
 public:
  HalcyraProcess() = default;
  ~HalcyraProcess();
  HalcyraProcess(const HalcyraProcess&) = delete;
  HalcyraProcess& operator=(const HalcyraProcess&) = delete;

  // The program under test, set once from the command line.
  static void SetProgramPath(const std::string& path);
  // The folder the program runs in, with its Pacers folder.
  static std::string ProgramFolder();
  // The program file itself.
  static std::string ProgramFile();

  [[nodiscard]] bool Start();
  // True when the process ended within the time; its exit code then in code.
  [[nodiscard]] bool WaitForExit(DWORD milliseconds, DWORD& code);
  bool IsRunning() const;
  // The processor time the program's main thread, which runs its user
  // interface and all its drawing, has used so far, user and kernel, in
  // 100-nanosecond units; none when the platform does not tell. (Wine tells
  // a thread's times from outside, not a process's.)
  std::optional<ULONGLONG> ProcessorTime() const;
  // Ends the process if it is still running (used by failing tests only).
  void Kill();

 private:
  fw::ScopedHandle process_;
  fw::ScopedHandle mainThread_;
};

// Top-level windows of any process whose title is exactly title.
std::vector<HWND> WindowsTitled(const char* title);
