#include "YourSpecialModeRules.h"

#include "NumberReader.h"
#include "ValueText.h"

namespace {
// While typing, only shares above 800 % or below 0 are corrected, so that
// "5" on the way to "55" stands.
constexpr std::int32_t kTypingShareCeiling = 8000;
constexpr std::int32_t kTypingShareFloor = 0;
constexpr int kTenthsPerPercent = 10;
constexpr int kMillisecondsPerSecond = 1000;
}  // namespace

void CYourSpecialModeRules::FillControls() {
  WriteShare(PatternBox::kInhale, inhale_);
  // The inhale's rule may have made the exhale its complement already.
  WriteShare(PatternBox::kExhale, exhale_);
  WritePause(PatternBox::kPauseIn, pauseIn_);
  WritePause(PatternBox::kPauseEx, pauseEx_);
  controls_.MoveSlider(inhale_);
}

void CYourSpecialModeRules::OnSliderMoved() {
  const std::int32_t position = controls_.SliderPosition();
  exhale_ = kWholeBreath - position;
  inhale_ = position;
  // The inhale box's rule truncates the inhale to whole percent and rewrites
  // the exhale as its complement; the exhale is then written as it stands.
  WriteShare(PatternBox::kInhale, inhale_);
  WriteShare(PatternBox::kExhale, exhale_);
}

void CYourSpecialModeRules::OnBoxTextChanged(PatternBox box) {
  switch (box) {
    case PatternBox::kInhale:
      ShareChanged(box, inhale_, PatternBox::kExhale, exhale_, false);
      break;
    case PatternBox::kExhale:
      ShareChanged(box, exhale_, PatternBox::kInhale, inhale_, false);
      break;
    case PatternBox::kPauseIn:
      PauseChanged(box, pauseIn_, false);
      break;
    case PatternBox::kPauseEx:
      PauseChanged(box, pauseEx_, false);
      break;
  }
}

void CYourSpecialModeRules::OnBoxLeft(PatternBox box) {
  switch (box) {
    case PatternBox::kInhale:
      ShareChanged(box, inhale_, PatternBox::kExhale, exhale_, true);
      // Only the inhale box moves the slider.
      controls_.MoveSlider(inhale_);
      break;
    case PatternBox::kExhale:
      ShareChanged(box, exhale_, PatternBox::kInhale, inhale_, true);
      break;
    case PatternBox::kPauseIn:
      PauseChanged(box, pauseIn_, true);
      break;
    case PatternBox::kPauseEx:
      PauseChanged(box, pauseEx_, true);
      break;
  }
}

void CYourSpecialModeRules::ShareChanged(PatternBox box, std::int32_t& share, PatternBox otherBox,
                                         std::int32_t& other, bool leaving) {
  share = ReadScaledWhole(controls_.BoxText(box), kTenthsPerPercent);
  const std::int32_t ceiling = leaving ? kMostShare : kTypingShareCeiling;
  const std::int32_t floor = leaving ? kLeastShare : kTypingShareFloor;
  // The correction lands on the real limits even while typing.
  if (share > ceiling) {
    share = kMostShare;
    WriteShare(box, share);
  } else if (share < floor) {
    share = kLeastShare;
    WriteShare(box, share);
  }
  if (other != kWholeBreath - share) {
    other = kWholeBreath - share;
    WriteShare(otherBox, other);
  }
}

void CYourSpecialModeRules::PauseChanged(PatternBox box, std::int32_t& pause, bool leaving) {
  pause = ReadScaledDecimal(controls_.BoxText(box), kMillisecondsPerSecond);
  // While typing a pause is taken as it is.
  if (!leaving) return;
  if (pause > kLongestPause) {
    pause = kLongestPause;
    WritePause(box, pause);
  } else if (pause < kShortestPause) {
    pause = kShortestPause;
    WritePause(box, pause);
  }
}

void CYourSpecialModeRules::WriteShare(PatternBox box, std::int32_t share) {
  controls_.SetBoxText(box, TenthsAsPercentText(share));
}

void CYourSpecialModeRules::WritePause(PatternBox box, std::int32_t pause) {
  controls_.SetBoxText(box, PauseText(pause));
}
