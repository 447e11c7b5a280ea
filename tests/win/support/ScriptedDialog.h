#pragma once

#include <windows.h>

#include <functional>
#include <utility>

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
