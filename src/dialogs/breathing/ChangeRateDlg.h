#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "ChangeRateRules.h"
#include "Dialog.h"
#include "Scoped.h"
#include "SliderCtrl.h"

// The Change Rate dialog: the breathing rate, chosen with a slider or typed
// into a box, tried on the running pacer with Preview. Values are hundredths
// of a breath per minute.
class CChangeRateDlg : public fw::CDialog, private CRateControls {
 public:
  CChangeRateDlg();

  // Called once, before the dialog is shown.
  void SetRateHundredths(std::int32_t rate) { rules_.SetRateHundredths(rate); }
  // The rate being tried: read by Preview's handler and after OK.
  [[nodiscard]] std::int32_t GetRateHundredths() const { return rules_.GetRateHundredths(); }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  void OnHScroll(UINT code, HWND control) override;

 private:
  std::string BoxText() const override;
  void SetBoxText(const std::string& text) override;
  std::int32_t SliderPosition() const override;
  void MoveSlider(std::int32_t position) override;

  void EmphasiseHeading();
  void Preview() const;

  fw::ScopedFont headingFont_;
  fw::CSliderCtrl slider_;
  CChangeRateRules rules_{*this};
};
