#pragma once

#include <cstdint>
#include <string>

#include "BreathingLimits.h"

// The four boxes of the Your Special Mode dialog.
enum class PatternBox { kInhale, kExhale, kPauseIn, kPauseEx };

// What the pattern rules need of the Your Special Mode dialog's controls.
// Writing a box's text must run that box's change rule
// (CYourSpecialModeRules::OnBoxTextChanged) before it returns, as the edit
// control does with EN_CHANGE.
class CPatternControls {
 public:
  [[nodiscard]] virtual std::string BoxText(PatternBox box) const = 0;
  virtual void SetBoxText(PatternBox box, const std::string& text) = 0;
  [[nodiscard]] virtual std::int32_t SliderPosition() const = 0;
  // Moves the slider and redraws it, without a scroll notification.
  virtual void MoveSlider(std::int32_t position) = 0;

 protected:
  ~CPatternControls() = default;
};

// The value rules of the Your Special Mode dialog: the inhale and exhale
// shares in tenths of a percent, kept adding up to 1000, and the pauses after
// the inhale and after the exhale in milliseconds. The boxes correct only
// gross entries while the user types and clamp to the real limits when left;
// the two share boxes follow each other, and the nested rules stop by
// themselves because the second finds the first already its complement.
class CYourSpecialModeRules {
 public:
  static constexpr std::int32_t kLeastShare = breathing_limits::kLeastShare;
  static constexpr std::int32_t kMostShare = breathing_limits::kMostShare;
  static constexpr std::int32_t kWholeBreath = breathing_limits::kWholeBreath;
  static constexpr std::int32_t kShortestPause = 0;
  static constexpr std::int32_t kLongestPause = breathing_limits::kLongestPause;

  explicit CYourSpecialModeRules(CPatternControls& controls) : controls_(controls) {}
  CYourSpecialModeRules(const CYourSpecialModeRules&) = delete;
  CYourSpecialModeRules& operator=(const CYourSpecialModeRules&) = delete;

  void SetInhaleTenths(std::int32_t value) { inhale_ = value; }
  void SetExhaleTenths(std::int32_t value) { exhale_ = value; }
  void SetPauseInMs(std::int32_t value) { pauseIn_ = value; }
  void SetPauseExMs(std::int32_t value) { pauseEx_ = value; }
  [[nodiscard]] std::int32_t GetInhaleTenths() const { return inhale_; }
  [[nodiscard]] std::int32_t GetExhaleTenths() const { return exhale_; }
  [[nodiscard]] std::int32_t GetPauseInMs() const { return pauseIn_; }
  [[nodiscard]] std::int32_t GetPauseExMs() const { return pauseEx_; }

  // Writes the inhale, then the exhale as it then stands, then the two
  // pauses, and moves the slider to the inhale: the shares become whole
  // percents adding up to 100 and the pauses whole tenths of a second.
  void FillControls();
  void OnSliderMoved();
  void OnBoxTextChanged(PatternBox box);
  void OnBoxLeft(PatternBox box);

 private:
  // A share box's rule: `share` is the one typed into, `other` its
  // complement shown in `otherBox`. The typing rule corrects only shares
  // below 0 or above 800 %.
  void ShareChanged(PatternBox box, std::int32_t& share, PatternBox otherBox, std::int32_t& other,
                    bool leaving);
  void PauseChanged(PatternBox box, std::int32_t& pause, bool leaving);
  void WriteShare(PatternBox box, std::int32_t share);
  void WritePause(PatternBox box, std::int32_t pause);

  CPatternControls& controls_;
  std::int32_t inhale_ = 500;
  std::int32_t exhale_ = 500;
  std::int32_t pauseIn_ = 0;
  std::int32_t pauseEx_ = 0;
};
