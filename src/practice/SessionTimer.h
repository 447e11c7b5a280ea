#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

// A timer of the user-interface thread that calls back while armed, each
// time after the interval last armed with; modal loops dispatch it too. It
// belongs to no window, so it serves whatever frame the program runs with.
// One is armed at a time, as one session runs at a time.
class CSessionTimer {
 public:
  explicit CSessionTimer(std::function<void()> onTimer) : onTimer_(std::move(onTimer)) {}
  ~CSessionTimer() { Disarm(); }
  CSessionTimer(const CSessionTimer&) = delete;
  CSessionTimer& operator=(const CSessionTimer&) = delete;

  void Arm(uint32_t intervalMs);
  void Disarm();

 private:
  static void CALLBACK OnTimer(HWND window, UINT message, UINT_PTR id, DWORD time);

  static inline CSessionTimer* armed_ = nullptr;
  std::function<void()> onTimer_;
  UINT_PTR id_ = 0;
};
