#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Dialog.h"

// Runs a script from inside a dialog's own modal loop once the dialog is
// shown; a watchdog ends the dialog with kTimedOut if the script leaves it
// open. The script runs on the dialog's thread, so it may send the dialog
// anything and read its values directly.
class ScriptedRun {
 public:
  static constexpr INT_PTR kTimedOut = -2;

  static INT_PTR Run(fw::CDialog& dialog, std::function<void(HWND)> script, HWND owner = nullptr) {
    dialog_ = &dialog;
    script_ = std::move(script);
    const UINT_PTR poll = SetTimer(nullptr, 0, kPollMs, Poll);
    const UINT_PTR watchdog = SetTimer(nullptr, 0, kWatchdogMs, Watchdog);
    const INT_PTR result = dialog.DoModal(owner);
    KillTimer(nullptr, poll);
    KillTimer(nullptr, watchdog);
    dialog_ = nullptr;
    script_ = nullptr;
    return result;
  }

 private:
  static constexpr UINT kPollMs = 20;
  static constexpr UINT kWatchdogMs = 10000;

  static void CALLBACK Poll(HWND, UINT, UINT_PTR timer, DWORD) {
    if (dialog_ == nullptr) return;
    const HWND window = dialog_->GetSafeHwnd();
    if (window == nullptr || !IsWindowVisible(window) || !script_) return;
    KillTimer(nullptr, timer);
    std::exchange(script_, nullptr)(window);
  }
  static void CALLBACK Watchdog(HWND, UINT, UINT_PTR, DWORD) {
    if (dialog_ != nullptr && dialog_->GetSafeHwnd() != nullptr) EndDialog(dialog_->GetSafeHwnd(), kTimedOut);
  }

  static inline fw::CDialog* dialog_ = nullptr;
  static inline std::function<void(HWND)> script_;
};

// Runs an action that opens dialogs of its own (an application's command),
// and plays steps against them: each step waits until a visible window of
// this thread has its caption, then runs once from inside that window's
// modal loop, in order. A watchdog ends whatever dialog is open if the steps
// do not finish.
class ScriptedWindows {
 public:
  struct Step {
    std::string caption;
    std::function<void(HWND)> script;
  };

  // Answers how many steps ran.
  static size_t Run(std::vector<Step> steps, const std::function<void()>& action) {
    steps_ = std::move(steps);
    next_ = 0;
    const UINT_PTR poll = SetTimer(nullptr, 0, kPollMs, Poll);
    const UINT_PTR watchdog = SetTimer(nullptr, 0, kWatchdogMs, Watchdog);
    action();
    KillTimer(nullptr, poll);
    KillTimer(nullptr, watchdog);
    const size_t ran = next_;
    steps_.clear();
    return ran;
  }

  // The visible window of this thread with the caption, or none.
  static HWND OwnWindow(const char* caption) {
    const HWND window = FindWindowA(nullptr, caption);
    if (window == nullptr || !IsWindowVisible(window)) return nullptr;
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() ? window : nullptr;
  }

 private:
  static constexpr UINT kPollMs = 20;
  static constexpr UINT kWatchdogMs = 15000;

  static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    if (next_ >= steps_.size()) return;
    const HWND window = OwnWindow(steps_[next_].caption.c_str());
    if (window == nullptr) return;
    // Counted first: the script may open the next step's window and wait in it.
    const std::function<void(HWND)> script = steps_[next_++].script;
    script(window);
  }
  static void CALLBACK Watchdog(HWND, UINT, UINT_PTR, DWORD) {
    const HWND active = GetActiveWindow();
    if (active != nullptr) EndDialog(active, ScriptedRun::kTimedOut);
  }

  static inline std::vector<Step> steps_;
  static inline size_t next_ = 0;
};
