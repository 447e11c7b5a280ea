#pragma once

#include <windows.h>

namespace fw {

// A trackbar of a dialog, addressed in its own units. The dialog owns the
// control; this only talks to it.
class CSliderCtrl {
 public:
  CSliderCtrl() = default;
  CSliderCtrl(const CSliderCtrl&) = delete;
  CSliderCtrl& operator=(const CSliderCtrl&) = delete;

  void Attach(HWND slider) { slider_ = slider; }
  HWND GetSafeHwnd() const { return slider_; }

  // Sets the minimum, then the maximum, without redrawing.
  void SetRange(int minimum, int maximum);
  [[nodiscard]] int Position() const;
  // Moves the thumb and redraws; the parent is not notified.
  void SetPosition(int position);

 private:
  HWND slider_ = nullptr;
};

}  // namespace fw
