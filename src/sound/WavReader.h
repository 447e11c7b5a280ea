#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "SoundFormat.h"

// The user's own sounds come from WAV files of any making, so every field is
// checked before it is used.

// The longest own sound kept; the rest of a longer file is left unplayed.
inline constexpr uint32_t kLongestOwnSoundMs = 20000;
// A larger file is refused unread.
inline constexpr std::size_t kLargestWavFile = 64u * 1024u * 1024u;

// The sound of a RIFF WAVE file holding integer PCM (8, 16, 24 or 32 bits,
// 1 to 8 channels, 4 000 to 192 000 samples a second, plain or in the
// extensible format), as mono at kSampleRate with faded edges, at most
// kLongestOwnSoundMs long. None for anything else: another format,
// compressed or floating-point samples, a damaged header, no samples.
[[nodiscard]] std::optional<Samples> ReadPcmWav(const uint8_t* bytes, std::size_t size);
