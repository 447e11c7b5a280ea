#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "SoundFormat.h"

// A stop's fade: long enough that the cut of a tone does not click, short
// enough to sound at once.
inline constexpr uint32_t kStopFadeMs = 15;
// A cue that lasts its phase is silent this long before the phase ends, so
// that the device holds nothing but silence when the next cue comes.
inline constexpr uint32_t kTurnGapMs = 60;

// What the output hands the device, block by block: one cue at a time, each
// ended along a fade of its own, so that nothing the stream does clicks. A
// cue that follows one still sounding waits for that one's fade; none is cut.
//
// The stream keeps its own clock, the samples it has handed out, and is told
// with each cue how far the device has played of them. What the device holds
// beyond that is heard only later, so a cue that comes while the device holds
// only silence takes that back and starts where the device plays: the caller
// then drops what the device holds and goes on from there. A stop never
// does, since dropping a sound that plays cuts it.
class CCueStream {
 public:
  // pcm plays next: at once when nothing sounds, otherwise once what sounds
  // has faded out, a stop's fade at most later. A cue that lasts a phase of
  // phaseMs (none when 0) has faded out kTurnGapMs before the phase ends.
  // True when the stream took back what it handed out from heard on, where
  // the cue now starts.
  bool Play(std::vector<int16_t> pcm, uint64_t heard, uint32_t phaseMs = 0);
  // What sounds fades out, and nothing follows; the device plays the fade
  // after what it holds.
  void Stop();
  // Whether anything but silence is still to come.
  [[nodiscard]] bool Sounding() const;
  // The next samples, silence where nothing sounds.
  void Render(int16_t* out, std::size_t count);
  // The device plays count samples of silence of its own before the next
  // ones the stream renders.
  void Skip(std::size_t count) { rendered_ += count; }
  // Samples handed out, the silence skipped included.
  [[nodiscard]] uint64_t Rendered() const { return rendered_; }

 private:
  [[nodiscard]] bool CurrentSounds() const { return position_ < end_; }
  // The clock's sample by which a cue has faded out; kNoEnd for one that
  // plays to its end.
  static constexpr uint64_t kNoEnd = UINT64_MAX;

  void Start(std::vector<int16_t> pcm, uint64_t endsAt);
  void FadeOutCurrent();
  [[nodiscard]] int16_t NextSample();

  std::vector<int16_t> current_;
  std::size_t position_ = 0;
  // Where the current cue ends: its length, or the end of its fade out.
  std::size_t end_ = 0;
  // Where that fade begins, made at a stop or by the cue's phase; end_ when
  // there is none.
  std::size_t fadeFrom_ = 0;
  // The sample of the clock at which the current cue began.
  uint64_t currentFrom_ = 0;
  std::vector<int16_t> next_;
  uint64_t nextEndsAt_ = kNoEnd;
  uint64_t rendered_ = 0;
  // The clock just past the last sample handed out that was not silence.
  uint64_t audibleUntil_ = 0;
};
