#pragma once

#include <cstdint>
#include <optional>

// The constant alpha of each present while the pacer fades out before a
// pause or in after it. The level is kept between the two, so a resume in the
// middle of a fade out fades in from where it got to.
class CFade {
 public:
  // Out in 15 steps of 33 ms, about half a second; in in 8, about a quarter.
  static constexpr uint32_t kStepMs = 33;
  static constexpr int kOutSteps = 15;
  static constexpr int kInSteps = 8;

  struct Step {
    uint8_t alpha;
    // This step reaches the end: hidden, or at the full opacity.
    bool last;
  };

  void Out() { direction_ = Direction::kOut; }
  void In() { direction_ = Direction::kIn; }
  // No fade runs; the level is at hidden or at shown.
  void Rest(bool hidden);
  [[nodiscard]] bool Running() const { return direction_ != Direction::kNone; }

  // The next present's alpha, a share of fullAlpha; none while no fade runs.
  // After the last step the fade rests.
  [[nodiscard]] std::optional<Step> Next(uint8_t fullAlpha);

 private:
  enum class Direction { kNone, kOut, kIn };
  // The level counts in shares of both step counts, so that either fade
  // moves by whole shares.
  static constexpr int kShown = kOutSteps * kInSteps;

  Direction direction_ = Direction::kNone;
  int level_ = kShown;
};
