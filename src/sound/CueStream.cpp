#include "CueStream.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool CCueStream::Play(std::vector<int16_t> pcm, uint64_t heard, uint32_t phaseMs) {
  const uint64_t endsAt = phaseMs > kTurnGapMs ? heard + SamplesIn(phaseMs - kTurnGapMs) : kNoEnd;
  // Nothing still to be heard sounds, nor goes on sounding: the silence the
  // device holds is dropped, and the cue starts where the device plays now.
  if (audibleUntil_ <= heard && (!CurrentSounds() || currentFrom_ >= heard)) {
    const bool tookBack = heard < rendered_;
    if (tookBack) rendered_ = heard;
    next_.clear();
    Start(std::move(pcm), endsAt);
    return tookBack;
  }
  if (!CurrentSounds()) {
    next_.clear();
    Start(std::move(pcm), endsAt);
    return false;
  }
  FadeOutCurrent();
  next_ = std::move(pcm);
  nextEndsAt_ = endsAt;
  return false;
}

void CCueStream::Stop() {
  next_.clear();
  if (CurrentSounds()) FadeOutCurrent();
}

bool CCueStream::Sounding() const { return CurrentSounds() || !next_.empty(); }

void CCueStream::Start(std::vector<int16_t> pcm, uint64_t endsAt) {
  current_ = std::move(pcm);
  position_ = 0;
  currentFrom_ = rendered_;
  end_ = current_.size();
  fadeFrom_ = end_;
  if (endsAt == kNoEnd) return;
  const auto lasts = static_cast<std::size_t>(endsAt > rendered_ ? endsAt - rendered_ : 0);
  if (lasts >= end_) return;
  end_ = lasts;
  fadeFrom_ = lasts - std::min(lasts, SamplesIn(kStopFadeMs));
}

void CCueStream::FadeOutCurrent() {
  // A fade already under way goes on; otherwise it starts at the next
  // sample, even before one that the cue's phase has it make later.
  if (position_ >= fadeFrom_) return;
  fadeFrom_ = position_;
  end_ = std::min(end_, position_ + SamplesIn(kStopFadeMs));
}

void CCueStream::Render(int16_t* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = NextSample();
    ++rendered_;
    if (out[i] != 0) audibleUntil_ = rendered_;
  }
}

int16_t CCueStream::NextSample() {
  if (!CurrentSounds() && !next_.empty()) {
    Start(std::move(next_), nextEndsAt_);
    next_.clear();
  }
  if (!CurrentSounds()) return 0;
  const int16_t sample = current_[position_];
  double gain = 1.0;
  if (position_ >= fadeFrom_) {
    // Along a raised cosine from full to silence over the whole fade, though
    // the cue may end before it does.
    const double progress =
        static_cast<double>(position_ - fadeFrom_ + 1) / static_cast<double>(SamplesIn(kStopFadeMs));
    gain = 0.5 + 0.5 * std::cos(std::numbers::pi * std::min(progress, 1.0));
  }
  ++position_;
  return static_cast<int16_t>(std::lround(sample * gain));
}
