#pragma once

#include <cstdint>
#include <string>

// The three boxes of the Change Appearance dialog.
enum class AppearanceBox { kOpacity, kHeight, kWidth };

// What the appearance rules need of the Change Appearance dialog's controls.
// Writing a box's text must run that box's change rule
// (CChangeAppearanceRules::OnBoxTextChanged) before it returns, as the edit
// control does with EN_CHANGE. Checking the aspect box from code is not a
// click.
class CAppearanceControls {
 public:
  [[nodiscard]] virtual std::string BoxText(AppearanceBox box) const = 0;
  virtual void SetBoxText(AppearanceBox box, const std::string& text) = 0;
  [[nodiscard]] virtual std::int32_t SliderPosition() const = 0;
  // Moves the slider and redraws it, without a scroll notification.
  virtual void MoveSlider(std::int32_t position) = 0;
  virtual void CheckAspectBox() = 0;

 protected:
  ~CAppearanceControls() = default;
};

// The value rules of the Change Appearance dialog: the opacity in tenths of
// a percent, the width and height scales in whole percent, and the aspect
// lock that keeps the two scales equal. The boxes correct only gross entries
// while the user types and clamp to the real limits when left.
class CChangeAppearanceRules {
 public:
  static constexpr std::int32_t kInvisible = 0;
  static constexpr std::int32_t kSolid = 1000;
  static constexpr std::int32_t kSmallestScale = 25;
  static constexpr std::int32_t kLargestScale = 200;

  explicit CChangeAppearanceRules(CAppearanceControls& controls) : controls_(controls) {}
  CChangeAppearanceRules(const CChangeAppearanceRules&) = delete;
  CChangeAppearanceRules& operator=(const CChangeAppearanceRules&) = delete;

  void SetOpacityTenths(std::int32_t value) { opacity_ = value; }
  void SetScaleXPercent(std::int32_t value) { scaleX_ = value; }
  void SetScaleYPercent(std::int32_t value) { scaleY_ = value; }
  void SetMaintainAspect(std::uint8_t value) { maintainAspect_ = value; }
  [[nodiscard]] std::int32_t GetOpacityTenths() const { return opacity_; }
  [[nodiscard]] std::int32_t GetScaleXPercent() const { return scaleX_; }
  [[nodiscard]] std::int32_t GetScaleYPercent() const { return scaleY_; }
  [[nodiscard]] std::uint8_t GetMaintainAspect() const { return maintainAspect_; }

  // Shows the opacity and moves the slider to it as read back (a whole
  // percent); with the lock set, checks its box and gives the height the
  // width; then shows the height and the width.
  void FillControls();
  void OnSliderMoved();
  void OnBoxTextChanged(AppearanceBox box);
  void OnBoxLeft(AppearanceBox box);
  // The user clicked the aspect box, which now shows `checked`.
  void OnAspectClicked(bool checked);
  // OK takes the opacity box's number as it stands, before the box is left.
  void OnOk();

 private:
  void OpacityChanged(bool leaving);
  // A scale box's rule: `scale` is the one typed into, `other` the one shown
  // in `otherBox` that follows it under the lock.
  void ScaleChanged(AppearanceBox box, std::int32_t& scale, AppearanceBox otherBox, std::int32_t& other,
                    bool leaving);
  void ReadOpacity();

  CAppearanceControls& controls_;
  std::int32_t opacity_ = 500;
  std::int32_t scaleX_ = 100;
  std::int32_t scaleY_ = 100;
  // The application always sets it before the dialog is shown.
  std::uint8_t maintainAspect_ = 0;
};
