#include "ChangeRateRules.h"

#include "NumberReader.h"
#include "ValueText.h"

namespace {
// While typing, only entries above 120 or below 0.5 breaths a minute are
// corrected, so that "1" on the way to "10" stands.
constexpr std::int32_t kTypingCeiling = 12000;
constexpr std::int32_t kTypingFloor = 50;

constexpr char kTypingCeilingText[] = "12.00";
constexpr char kFastestText[] = "12.0";
constexpr char kSlowestText[] = "5.0";
}  // namespace

void CChangeRateRules::SetRateHundredths(std::int32_t rate) {
  rate_ = rate;
  shownRate_ = rate;
}

void CChangeRateRules::FillControls() {
  controls_.SetBoxText(RateText(rate_));
  controls_.MoveSlider(rate_);
}

void CChangeRateRules::OnSliderMoved() {
  const std::int32_t position = controls_.SliderPosition();
  rate_ = position;
  // Rewrite the box only when the tenths digit changes, not on every step.
  if (position / 10 != shownRate_ / 10) {
    shownRate_ = position;
    controls_.SetBoxText(RateText(position));
  }
}

void CChangeRateRules::OnBoxTextChanged() {
  ReadBox();
  if (rate_ > kTypingCeiling) {
    rate_ = kFastest;
    controls_.SetBoxText(kTypingCeilingText);
  } else if (rate_ < kTypingFloor) {
    rate_ = kSlowest;
    controls_.SetBoxText(kSlowestText);
  }
}

void CChangeRateRules::OnBoxLeft() {
  ReadBox();
  if (rate_ > kFastest) {
    rate_ = kFastest;
    controls_.SetBoxText(kFastestText);
  } else if (rate_ < kSlowest) {
    rate_ = kSlowest;
    controls_.SetBoxText(kSlowestText);
  }
  controls_.MoveSlider(rate_);
}

void CChangeRateRules::ReadBox() { rate_ = ReadScaledDecimal(controls_.BoxText(), 100); }
