#include "CueStream.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void CCueStream::Play(std::vector<int16_t> pcm) {
  if (!CurrentSounds()) {
    current_ = std::move(pcm);
    position_ = 0;
    end_ = current_.size();
    fadeFrom_ = end_;
    next_.clear();
    return;
  }
  FadeOutCurrent();
  next_ = std::move(pcm);
}

void CCueStream::Stop() {
  next_.clear();
  if (CurrentSounds()) FadeOutCurrent();
}

bool CCueStream::Sounding() const { return CurrentSounds() || !next_.empty(); }

void CCueStream::FadeOutCurrent() {
  // A fade already under way goes on; otherwise it starts at the next sample.
  if (fadeFrom_ < end_) return;
  fadeFrom_ = position_;
  end_ = std::min(end_, position_ + SamplesIn(kStopFadeMs));
}

void CCueStream::Render(int16_t* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out[i] = NextSample();
}

int16_t CCueStream::NextSample() {
  if (!CurrentSounds() && !next_.empty()) {
    current_ = std::move(next_);
    next_.clear();
    position_ = 0;
    end_ = current_.size();
    fadeFrom_ = end_;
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
