#pragma once

#include <windows.h>

#include <cstdint>

#include "Dialog.h"
#include "Scoped.h"

// The Special Modes dialog: buttons that have the application load a stored
// mode and play it, and " Click Here" for the Your Special Mode dialog. It
// shows no values; it holds the pattern being tried, which the application
// writes in and reads back: the shares in tenths of a percent, the pauses in
// milliseconds, stored unchanged.
class CSpecialModesDlg : public fw::CDialog {
 public:
  CSpecialModesDlg();

  void SetInhaleTenths(std::int32_t value) { inhale_ = value; }
  void SetExhaleTenths(std::int32_t value) { exhale_ = value; }
  void SetPauseInMs(std::int32_t value) { pauseIn_ = value; }
  void SetPauseExMs(std::int32_t value) { pauseEx_ = value; }
  [[nodiscard]] std::int32_t GetInhaleTenths() const { return inhale_; }
  [[nodiscard]] std::int32_t GetExhaleTenths() const { return exhale_; }
  [[nodiscard]] std::int32_t GetPauseInMs() const { return pauseIn_; }
  [[nodiscard]] std::int32_t GetPauseExMs() const { return pauseEx_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;

 private:
  void EmphasiseLabels();

  fw::ScopedFont tipFont_;
  fw::ScopedFont headingFont_;
  std::int32_t inhale_ = 500;
  std::int32_t exhale_ = 500;
  std::int32_t pauseIn_ = 0;
  std::int32_t pauseEx_ = 0;
};
