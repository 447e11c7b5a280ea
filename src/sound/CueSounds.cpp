#include "CueSounds.h"

#include "CueSynthesis.h"
#include "Loudness.h"

namespace {

// An own sound's edges are faded too, since a file may begin or end on a
// sample far from silence.
constexpr uint32_t kOwnSoundFadeMs = 5;

std::optional<Samples> AsCue(std::optional<Samples> own) {
  if (own) {
    FadeEdges(*own, kOwnSoundFadeMs);
    MatchLoudness(*own);
  }
  return own;
}

Samples Matched(Samples sound) {
  MatchLoudness(sound);
  return sound;
}

}  // namespace

void CCueSounds::SetStyle(SoundStyle style) { style_ = style; }

void CCueSounds::SetOwnSounds(std::optional<Samples> inhale, std::optional<Samples> exhale) {
  ownInhale_ = AsCue(std::move(inhale));
  ownExhale_ = AsCue(std::move(exhale));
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
      return Matched(inhale ? SynthesiseGlide(kInhaleToneFromHz, kInhaleToneToHz, phaseMs)
                            : SynthesiseGlide(kExhaleToneFromHz, kExhaleToneToHz, phaseMs));
    case SoundStyle::kOwn: {
      const std::optional<Samples>& own = inhale ? ownInhale_ : ownExhale_;
      return own ? *own : Bell(kind);
    }
  }
  return {};
}

const Samples& CCueSounds::Bell(CueKind kind) {
  std::optional<Samples>& bell = kind == CueKind::kInhale ? inhaleBell_ : exhaleBell_;
  if (!bell) bell = Matched(SynthesiseBell(kind == CueKind::kInhale ? kInhaleBellHz : kExhaleBellHz));
  return *bell;
}
