#pragma once

#include <cstdint>
#include <string>

#include "BreathingLimits.h"

// What the rate rules need of the Change Rate dialog's controls. Writing the
// box's text must run CChangeRateRules::OnBoxTextChanged before it returns,
// as the edit control does with EN_UPDATE.
class CRateControls {
 public:
  [[nodiscard]] virtual std::string BoxText() const = 0;
  virtual void SetBoxText(const std::string& text) = 0;
  [[nodiscard]] virtual std::int32_t SliderPosition() const = 0;
  // Moves the slider and redraws it, without a scroll notification.
  virtual void MoveSlider(std::int32_t position) = 0;

 protected:
  ~CRateControls() = default;
};

// The value rules of the Change Rate dialog, in hundredths of a breath per
// minute. The box corrects only gross entries while the user types, so partial
// numbers stand, and clamps to the real limits when the user leaves it.
class CChangeRateRules {
 public:
  static constexpr std::int32_t kSlowest = breathing_limits::kSlowestRate;
  static constexpr std::int32_t kFastest = breathing_limits::kFastestRate;

  explicit CChangeRateRules(CRateControls& controls) : controls_(controls) {}
  CChangeRateRules(const CChangeRateRules&) = delete;
  CChangeRateRules& operator=(const CChangeRateRules&) = delete;

  void SetRateHundredths(std::int32_t rate);
  [[nodiscard]] std::int32_t GetRateHundredths() const { return rate_; }

  // Shows the rate in the box, then moves the slider to the rate as read
  // back, so a hundredths digit handed in is dropped here.
  void FillControls();
  void OnSliderMoved();
  void OnBoxTextChanged();
  void OnBoxLeft();

 private:
  void ReadBox();

  CRateControls& controls_;
  std::int32_t rate_ = 750;
  // The slider position last written into the box by a slider move.
  std::int32_t shownRate_ = 750;
};
