#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "SoundFormat.h"

// A stop's fade: long enough that the cut of a tone does not click, short
// enough to sound at once.
inline constexpr uint32_t kStopFadeMs = 15;

// What the output hands the device, block by block: one cue at a time, each
// ended along a fade of its own, so that nothing the stream does clicks. A
// cue that follows one still sounding waits for that one's fade; none is cut.
class CCueStream {
 public:
  // pcm plays next: at once when nothing sounds, otherwise once what sounds
  // has faded out, a stop's fade at most later.
  void Play(std::vector<int16_t> pcm);
  // What sounds fades out, and nothing follows.
  void Stop();
  // Whether anything but silence is still to come.
  [[nodiscard]] bool Sounding() const;
  // The next samples, silence where nothing sounds.
  void Render(int16_t* out, std::size_t count);

 private:
  [[nodiscard]] bool CurrentSounds() const { return position_ < end_; }
  void FadeOutCurrent();
  [[nodiscard]] int16_t NextSample();

  std::vector<int16_t> current_;
  std::size_t position_ = 0;
  // Where the current cue ends: its length, or the end of its fade out.
  std::size_t end_ = 0;
  // Where that fade began; end_ when none runs.
  std::size_t fadeFrom_ = 0;
  std::vector<int16_t> next_;
};
