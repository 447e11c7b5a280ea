#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "Dialog.h"
#include "SliderCtrl.h"
#include "YourSpecialModeRules.h"

// The Your Special Mode dialog: the user's own breathing mode, the ratio of
// inhale to exhale with a slider or typed into either share box, and the
// pauses after the inhale and after the exhale, tried on the running pacer
// with Preview. Shares are tenths of a percent, pauses milliseconds.
class CYourSpecialModeDlg : public fw::CDialog, private CPatternControls {
 public:
  CYourSpecialModeDlg();

  // Called before the dialog is shown.
  void SetInhaleTenths(std::int32_t value) { rules_.SetInhaleTenths(value); }
  void SetExhaleTenths(std::int32_t value) { rules_.SetExhaleTenths(value); }
  void SetPauseInMs(std::int32_t value) { rules_.SetPauseInMs(value); }
  void SetPauseExMs(std::int32_t value) { rules_.SetPauseExMs(value); }
  // The pattern being tried: read by Preview's handler and after OK.
  [[nodiscard]] std::int32_t GetInhaleTenths() const { return rules_.GetInhaleTenths(); }
  [[nodiscard]] std::int32_t GetExhaleTenths() const { return rules_.GetExhaleTenths(); }
  [[nodiscard]] std::int32_t GetPauseInMs() const { return rules_.GetPauseInMs(); }
  [[nodiscard]] std::int32_t GetPauseExMs() const { return rules_.GetPauseExMs(); }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  void OnHScroll(UINT code, HWND control) override;

 private:
  std::string BoxText(PatternBox box) const override;
  void SetBoxText(PatternBox box, const std::string& text) override;
  std::int32_t SliderPosition() const override;
  void MoveSlider(std::int32_t position) override;

  fw::CSliderCtrl slider_;
  CYourSpecialModeRules rules_{*this};
};
