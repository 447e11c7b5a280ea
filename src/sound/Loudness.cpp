#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace {

float PeakOf(const Samples& sound) {
  float peak = 0.0f;
  for (const float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace

double SoundingRms(const Samples& sound) {
  const float floor = PeakOf(sound) / 100.0f;
  const auto loud = [floor](float sample) { return floor > 0.0f && std::abs(sample) >= floor; };
  const auto first = std::find_if(sound.begin(), sound.end(), loud);
  if (first == sound.end()) return 0.0;
  const auto last = std::find_if(sound.rbegin(), sound.rend(), loud).base();
  double sum = 0.0;
  for (auto sample = first; sample != last; ++sample) sum += double{*sample} * *sample;
  return std::sqrt(sum / static_cast<double>(last - first));
}

void MatchLoudness(Samples& sound) {
  const double rms = SoundingRms(sound);
  if (rms <= 0.0) return;
  const double gain = std::min(kCueRms / rms, kCuePeakLimit / PeakOf(sound));
  for (float& sample : sound) sample = static_cast<float>(sample * gain);
}
