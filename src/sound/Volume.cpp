/*
 * Scales float samples by a squared volume share into 16-bit ones.
 */
#include "Volume.h"

#include <algorithm>
#include <cmath>

#include "SoundChoice.h"

double VolumeGain(int volume) {
  // Divided as doubles: volume 50 gives 0.5, hence a gain of 0.25.
  const double share = static_cast<double>(ClampVolume(volume)) / SoundChoice::kLoudest;
  return share * share;
}

std::vector<int16_t> ToPcm16(const Samples& sound, int volume) {
  const double gain = VolumeGain(volume) * 32767.0;
  std::vector<int16_t> pcm(sound.size());
  std::transform(sound.begin(), sound.end(), pcm.begin(), [gain](float sample) {
    // Clamped first, since a value past 16 bits would not survive the cast.
    return static_cast<int16_t>(
        std::lround(std::clamp(static_cast<double>(sample) * gain, -32768.0, 32767.0)));
  });
  return pcm;
}
