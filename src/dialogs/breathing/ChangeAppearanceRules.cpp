/*
 * Keeps the opacity, the two scales and the aspect lock in step with the dialog's boxes and
 * slider. Each edit reads its box again and corrects the value, against wide limits while typing
 * and tighter ones on leaving. Writing a box runs its change rule before the write returns, so the
 * methods here are re-entered; a new value is therefore stored before its text is written.
 */
#include "ChangeAppearanceRules.h"

#include "NumberReader.h"
#include "ValueText.h"

namespace {
// While typing, only an opacity above 1000 % and a scale above 2000 % or
// below 0 are corrected, so that partial entries stand.
constexpr std::int32_t kTypingOpacityCeiling = 10000;
constexpr std::int32_t kTypingScaleCeiling = 2000;
constexpr std::int32_t kTypingScaleFloor = 0;
constexpr int kTenthsPerPercent = 10;
}  // namespace

void CChangeAppearanceRules::FillControls() {
  // The opacity box's rule truncates the opacity to a whole percent.
  controls_.SetBoxText(AppearanceBox::kOpacity, TenthsAsPercentText(opacity_));
  // Comes after the box is written, so the slider takes the truncated opacity: 855 has become 850
  // by now.
  controls_.MoveSlider(opacity_);
  if (maintainAspect_ != 0) {
    controls_.CheckAspectBox();
    // Opening with the lock set, the height takes the width.
    scaleY_ = scaleX_;
  }
  // With the lock set, a height that still differed would be copied over the width by this write's
  // change rule.
  controls_.SetBoxText(AppearanceBox::kHeight, WholeText(scaleY_));
  controls_.SetBoxText(AppearanceBox::kWidth, WholeText(scaleX_));
}

void CChangeAppearanceRules::OnSliderMoved() {
  opacity_ = controls_.SliderPosition();
  // The change rule reads the box back, so a slider position of 857 is stored as 850 while the
  // slider stays where it is.
  controls_.SetBoxText(AppearanceBox::kOpacity, TenthsAsPercentText(opacity_));
}

void CChangeAppearanceRules::OnBoxTextChanged(AppearanceBox box) {
  switch (box) {
    case AppearanceBox::kOpacity:
      OpacityChanged(false);
      break;
    case AppearanceBox::kHeight:
      ScaleChanged(box, scaleY_, AppearanceBox::kWidth, scaleX_, false);
      break;
    case AppearanceBox::kWidth:
      ScaleChanged(box, scaleX_, AppearanceBox::kHeight, scaleY_, false);
      break;
  }
}

void CChangeAppearanceRules::OnBoxLeft(AppearanceBox box) {
  switch (box) {
    case AppearanceBox::kOpacity:
      OpacityChanged(true);
      // A typed opacity moves the slider here, not at each keystroke.
      controls_.MoveSlider(opacity_);
      break;
    case AppearanceBox::kHeight:
      ScaleChanged(box, scaleY_, AppearanceBox::kWidth, scaleX_, true);
      break;
    case AppearanceBox::kWidth:
      ScaleChanged(box, scaleX_, AppearanceBox::kHeight, scaleY_, true);
      break;
  }
}

void CChangeAppearanceRules::OnAspectClicked(bool checked) {
  if (!checked) {
    maintainAspect_ = 0;
    return;
  }
  maintainAspect_ = 1;
  // Clicked on, the width takes the height.
  scaleX_ = scaleY_;
  // Both scales are equal by now, so the change rule has nothing to pass back to the height.
  controls_.SetBoxText(AppearanceBox::kWidth, WholeText(scaleX_));
}

// Takes the typed opacity without applying a limit or rewriting the box.
void CChangeAppearanceRules::OnOk() { ReadOpacity(); }

void CChangeAppearanceRules::OpacityChanged(bool leaving) {
  ReadOpacity();
  // A typed 150 reads as 1500 and stands until the box is left; 1001 reads as 10010 and is
  // corrected at once.
  const std::int32_t ceiling = leaving ? kSolid : kTypingOpacityCeiling;
  if (opacity_ > ceiling) {
    opacity_ = kSolid;
    controls_.SetBoxText(AppearanceBox::kOpacity, TenthsAsPercentText(kSolid));
  } else if (opacity_ < kInvisible) {
    opacity_ = kInvisible;
    controls_.SetBoxText(AppearanceBox::kOpacity, TenthsAsPercentText(kInvisible));
  }
}

void CChangeAppearanceRules::ScaleChanged(AppearanceBox box, std::int32_t& scale, AppearanceBox otherBox,
                                          std::int32_t& other, bool leaving) {
  // The reference is to the member itself, so a nested run of this rule sees and updates the same
  // value.
  scale = ReadScaledWhole(controls_.BoxText(box), 1);
  const std::int32_t ceiling = leaving ? kLargestScale : kTypingScaleCeiling;
  const std::int32_t floor = leaving ? kSmallestScale : kTypingScaleFloor;
  if (scale > ceiling) {
    scale = kLargestScale;
    controls_.SetBoxText(box, WholeText(scale));
  } else if (scale < floor) {
    scale = kSmallestScale;
    controls_.SetBoxText(box, WholeText(scale));
  }
  // The inequality ends the recursion. A width of 120 is stored as the height before the height
  // box is written; that box's rule then reads 120, finds the width equal and writes nothing.
  if (maintainAspect_ != 0 && other != scale) {
    other = scale;
    controls_.SetBoxText(otherBox, WholeText(other));
  }
}

void CChangeAppearanceRules::ReadOpacity() {
  opacity_ = ReadScaledWhole(controls_.BoxText(AppearanceBox::kOpacity), kTenthsPerPercent);
}
