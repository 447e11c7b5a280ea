/*
 * Turns a cue's kind and phase length into samples in the current style. Bells are synthesised
 * once and kept; a glide is made anew each time, as its length follows the phase.
 */
#include "CueSounds.h"

#include "CueSynthesis.h"

void CCueSounds::SetStyle(SoundStyle style) { style_ = style; }

void CCueSounds::SetOwnSounds(std::optional<Samples> inhale, std::optional<Samples> exhale) {
  ownInhale_ = std::move(inhale);
  ownExhale_ = std::move(exhale);
}

CueSpan CCueSounds::Span() const {
  return style_ == SoundStyle::kTone ? CueSpan::kWholePhase : CueSpan::kPhaseStart;
}

Samples CCueSounds::SoundFor(CueKind kind, uint32_t phaseMs) {
  const bool inhale = kind == CueKind::kInhale;
  switch (style_) {
    case SoundStyle::kOff:
      return {};
    case SoundStyle::kBells:
      return Bell(kind);
    case SoundStyle::kTone:
      return inhale ? SynthesiseGlide(kInhaleToneFromHz, kInhaleToneToHz, phaseMs)
                    : SynthesiseGlide(kExhaleToneFromHz, kExhaleToneToHz, phaseMs);
    case SoundStyle::kOwn: {
      const std::optional<Samples>& own = inhale ? ownInhale_ : ownExhale_;
      // Each phase falls back alone: with only an inhale sound set, the exhale rings its bell.
      return own ? *own : Bell(kind);
    }
  }
  return {};
}

const Samples& CCueSounds::Bell(CueKind kind) {
  std::optional<Samples>& bell = kind == CueKind::kInhale ? inhaleBell_ : exhaleBell_;
  // Each kind's pitch is fixed, so a kept bell stays right.
  if (!bell) bell = SynthesiseBell(kind == CueKind::kInhale ? kInhaleBellHz : kExhaleBellHz);
  return *bell;
}
