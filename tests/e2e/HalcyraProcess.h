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
  // The program under test, or another copy of it.
  HalcyraProcess();
  explicit HalcyraProcess(std::string programFile);
  ~HalcyraProcess();
  HalcyraProcess(const HalcyraProcess&) = delete;
  HalcyraProcess& operator=(const HalcyraProcess&) = delete;

  // The program under test, set once from the command line.
  static void SetProgramPath(const std::string& path);
  // The folder the program runs in, with its Pacers folder.
  static std::string ProgramFolder();
  // The program file itself.
  static std::string ProgramFile();

  // Starts the program; arguments follow its name as a command line holds
  // them, quotes included.
  [[nodiscard]] bool Start(const std::string& arguments = {});
  // Starts the program with its main thread held before its first
  // instruction, until Resume: copies resumed together start at one moment.
  [[nodiscard]] bool StartHeld(const std::string& arguments = {});
  void Resume();
  // True when the process ended within the time; its exit code then in code.
  [[nodiscard]] bool WaitForExit(DWORD milliseconds, DWORD& code);
  bool IsRunning() const;
  // The processor time the program's main thread, which runs its user
  // interface and all its drawing, has used so far, user and kernel, in
  // 100-nanosecond units; none when the platform does not tell. (Wine tells
  // a thread's times from outside, not a process's.)
  std::optional<ULONGLONG> ProcessorTime() const;
  // The processor time, in milliseconds, that the main thread spends over
  // the next durationMs; none when the platform does not tell.
  std::optional<double> ProcessorMsOver(DWORD durationMs) const;
  // Ends the process at once if it is still running, as failing tests do,
  // and as Windows does once the session has ended.
  void Kill();

 private:
  [[nodiscard]] bool Create(const std::string& arguments, DWORD flags);

  std::string programFile_;
  fw::ScopedHandle process_;
  fw::ScopedHandle mainThread_;
};

// For the life of the object, the program under test is the one at
// programFile; the one before afterwards.
class ScopedProgramPath {
 public:
  explicit ScopedProgramPath(const std::string& programFile) : kept_(HalcyraProcess::ProgramFile()) {
    HalcyraProcess::SetProgramPath(programFile);
  }
  ~ScopedProgramPath() { HalcyraProcess::SetProgramPath(kept_); }
  ScopedProgramPath(const ScopedProgramPath&) = delete;
  ScopedProgramPath& operator=(const ScopedProgramPath&) = delete;

 private:
  std::string kept_;
};

// A copy of the program that ran to its end.
struct FinishedCopy {
  DWORD exitCode = 0;
  // What it wrote to its standard output and error, in the order written.
  std::string output;
};

// Runs a further copy with arguments to its end, its standard output and
// error redirected; none when it could not start or did not end within the
// exit timeout (it is ended then).
std::optional<FinishedCopy> RunCopy(const std::string& arguments);

// Top-level windows of any process whose title is exactly title.
std::vector<HWND> WindowsTitled(const char* title);
