#pragma once

#include <cstdint>
#include <optional>

#include "CueSchedule.h"
#include "SoundChoice.h"
#include "SoundFormat.h"

// The pitches of the cues. The inhale is always the higher: a bell a fifth
// above the exhale's, and a tone that rises through the range above middle
// G while the exhale's falls through the range below it.
inline constexpr double kInhaleBellHz = 660.0;
inline constexpr double kExhaleBellHz = 440.0;
inline constexpr double kInhaleToneFromHz = 392.0;
inline constexpr double kInhaleToneToHz = 523.0;
inline constexpr double kExhaleToneFromHz = 349.0;
inline constexpr double kExhaleToneToHz = 262.0;

// The sound of each cue in the chosen style, every one as loud as the others.
// An own sound that could not be read plays as the bell of its phase.
class CCueSounds {
 public:
  void SetStyle(SoundStyle style);
  SoundStyle Style() const { return style_; }
  // None for a sound that is missing or does not read.
  void SetOwnSounds(std::optional<Samples> inhale, std::optional<Samples> exhale);
  [[nodiscard]] CueSpan Span() const;

  // The cue that opens a phase of phaseMs; empty while the style is off.
  [[nodiscard]] Samples SoundFor(CueKind kind, uint32_t phaseMs);

 private:
  const Samples& Bell(CueKind kind);

  SoundStyle style_ = SoundStyle::kOff;
  // Made the first time they are needed.
  std::optional<Samples> inhaleBell_;
  std::optional<Samples> exhaleBell_;
  std::optional<Samples> ownInhale_;
  std::optional<Samples> ownExhale_;
};
