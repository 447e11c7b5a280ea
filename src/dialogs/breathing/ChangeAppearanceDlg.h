#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "ChangeAppearanceRules.h"
#include "Dialog.h"
#include "Scoped.h"
#include "SliderCtrl.h"

// The Change Appearance dialog: the current pacer's opacity, with a slider or
// typed as a whole percent, and its height and width scale in whole percent,
// optionally kept equal, tried on the running pacer with Preview. The opacity
// is held in tenths of a percent.
class CChangeAppearanceDlg : public fw::CDialog, private CAppearanceControls {
 public:
  CChangeAppearanceDlg();

  // Called before the dialog is shown.
  void SetOpacityTenths(std::int32_t value) { rules_.SetOpacityTenths(value); }
  void SetScaleXPercent(std::int32_t value) { rules_.SetScaleXPercent(value); }
  void SetScaleYPercent(std::int32_t value) { rules_.SetScaleYPercent(value); }
  void SetMaintainAspect(std::uint8_t value) { rules_.SetMaintainAspect(value); }
  // The appearance being tried: read by Preview's handler and after OK.
  [[nodiscard]] std::int32_t GetOpacityTenths() const { return rules_.GetOpacityTenths(); }
  [[nodiscard]] std::int32_t GetScaleXPercent() const { return rules_.GetScaleXPercent(); }
  [[nodiscard]] std::int32_t GetScaleYPercent() const { return rules_.GetScaleYPercent(); }
  [[nodiscard]] std::uint8_t GetMaintainAspect() const { return rules_.GetMaintainAspect(); }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  void OnHScroll(UINT code, HWND control) override;
  void OnOK() override;

 private:
  std::string BoxText(AppearanceBox box) const override;
  void SetBoxText(AppearanceBox box, const std::string& text) override;
  std::int32_t SliderPosition() const override;
  void MoveSlider(std::int32_t position) override;
  void CheckAspectBox() override;

  void EmphasiseHeadings();

  fw::CSliderCtrl slider_;
  fw::ScopedFont headingFont_;
  CChangeAppearanceRules rules_{*this};
};
