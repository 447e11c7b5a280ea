#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "SoundFormat.h"

// The user's own sounds come from WAV files of any making, so every field is
// checked before it is used.

// The longest own sound kept; the rest of a longer file is left unread.
inline constexpr uint32_t kLongestOwnSoundMs = 20000;

// Where a WAV file's bytes come from: a file, read a piece at a time, so that
// only the header and the part that plays are read from a file of any size.
class CWavSource {
 public:
  [[nodiscard]] virtual uint64_t Size() const = 0;
  // Up to `count` bytes from `offset` on into `into`; how many were read,
  // fewer only past the end or when reading fails.
  [[nodiscard]] virtual std::size_t ReadAt(uint64_t offset, uint8_t* into, std::size_t count) const = 0;

 protected:
  ~CWavSource() = default;
};

// The sound of a RIFF WAVE file holding integer PCM (8, 16, 24 or 32 bits,
// 1 to 8 channels, 4 000 to 192 000 samples a second, plain or in the
// extensible format), as mono at kSampleRate with faded edges, at most
// kLongestOwnSoundMs long, whatever the length of the file. None for anything
// else: another format, compressed or floating-point samples, a damaged
// header, no samples.
[[nodiscard]] std::optional<Samples> ReadPcmWav(const CWavSource& source);
// The same of a file's bytes in memory.
[[nodiscard]] std::optional<Samples> ReadPcmWav(const uint8_t* bytes, std::size_t size);
