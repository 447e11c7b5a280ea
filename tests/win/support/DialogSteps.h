#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>

// Steps a user takes in dialogs that the code under test opens itself: each
// step waits until its dialog is found and shown, then runs on the dialog's
// thread from inside the modal loop that shows it, so it may click a button
// that opens a further dialog whose step then runs in the nested loop. A
// watchdog ends whatever dialog is active if the steps leave one open.
class DialogSteps {
 public:
  using Find = std::function<HWND()>;
  using Step = std::function<void(HWND)>;

  DialogSteps() {
    current_ = this;
    poll_ = SetTimer(nullptr, 0, kPollMs, Poll);
    watchdog_ = SetTimer(nullptr, 0, kWatchdogMs, Watchdog);
  }
  ~DialogSteps() {
    KillTimer(nullptr, poll_);
    KillTimer(nullptr, watchdog_);
    current_ = nullptr;
  }
  DialogSteps(const DialogSteps&) = delete;
  DialogSteps& operator=(const DialogSteps&) = delete;

  // Finds the visible window of this thread with the caption.
  static Find Titled(std::string caption) {
    return [caption = std::move(caption)] { return OwnWindow(caption.c_str()); };
  }
  // The visible window of this thread with the caption, or none.
  static HWND OwnWindow(const char* caption) {
    const HWND window = FindWindowA(nullptr, caption);
    if (window == nullptr || !IsWindowVisible(window)) return nullptr;
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() ? window : nullptr;
  }

  DialogSteps& Then(Find find, Step step) {
    steps_.emplace_back(std::move(find), std::move(step));
    return *this;
  }
  // True when every step found its dialog and ran.
  bool AllRan() const { return steps_.empty(); }
  bool TimedOut() const { return timedOut_; }

 private:
  static constexpr UINT kPollMs = 20;
  static constexpr UINT kWatchdogMs = 15000;

  static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    if (current_ == nullptr || current_->steps_.empty()) return;
    const HWND window = current_->steps_.front().first();
    if (window == nullptr || !IsWindowVisible(window)) return;
    Step step = std::move(current_->steps_.front().second);
    current_->steps_.pop_front();
    step(window);
  }
  static void CALLBACK Watchdog(HWND, UINT, UINT_PTR, DWORD) {
    if (current_ == nullptr) return;
    current_->timedOut_ = true;
    if (const HWND active = GetActiveWindow(); active != nullptr) EndDialog(active, IDCANCEL);
  }

  static inline DialogSteps* current_ = nullptr;
  UINT_PTR poll_ = 0;
  UINT_PTR watchdog_ = 0;
  std::deque<std::pair<Find, Step>> steps_;
  bool timedOut_ = false;
};
