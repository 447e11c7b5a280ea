#pragma once

#include <cstdint>
#include <vector>

// Every cue is made, and every own sound converted, to one format: mono at
// this rate, as floats from -1 to 1 until the volume turns them into 16-bit
// samples for the output.
inline constexpr uint32_t kSampleRate = 22050;

using Samples = std::vector<float>;

// Samples in a length of milliseconds at kSampleRate.
[[nodiscard]] constexpr std::size_t SamplesIn(uint32_t milliseconds) {
  return static_cast<std::size_t>(uint64_t{milliseconds} * kSampleRate / 1000);
}
