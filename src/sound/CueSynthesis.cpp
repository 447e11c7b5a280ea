#include "CueSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Partial {
  double ratio;      // of the fundamental
  double amplitude;  // before the sum is scaled to kBellPeak
  double decaySeconds;
};

// A bell's partials are not all harmonic; the slightly stretched ones give it
// its colour without the harshness of a struck metal bar.
constexpr Partial kBellPartials[] = {
    {1.0, 1.0, 0.55},
    {2.01, 0.45, 0.32},
    {2.76, 0.25, 0.22},
    {4.07, 0.12, 0.14},
};
constexpr uint32_t kBellLengthMs = 1400;
constexpr uint32_t kBellAttackMs = 6;
constexpr uint32_t kBellReleaseMs = 60;
// Below full scale, so that partials adding up never clip.
constexpr double kBellPeak = 0.55;
constexpr double kGlidePeak = 0.5;
constexpr uint32_t kGlideFadeMs = 40;

double RaisedCosine(double progress) { return 0.5 - 0.5 * std::cos(std::numbers::pi * progress); }

}  // namespace

void FadeEdges(Samples& sound, uint32_t fadeMs) {
  const std::size_t fade = std::min(SamplesIn(fadeMs), sound.size() / 2);
  if (fade == 0) {
    std::fill(sound.begin(), sound.end(), 0.0f);
    return;
  }
  // The outermost samples are the silence the fade starts from and ends at.
  for (std::size_t i = 0; i < fade; ++i) {
    const auto gain = static_cast<float>(RaisedCosine(static_cast<double>(i) / static_cast<double>(fade)));
    sound[i] *= gain;
    sound[sound.size() - 1 - i] *= gain;
  }
}

Samples SynthesiseBell(double fundamentalHz) {
  Samples bell(SamplesIn(kBellLengthMs));
  double sum = 0.0;
  for (const Partial& partial : kBellPartials) sum += partial.amplitude;
  for (std::size_t i = 0; i < bell.size(); ++i) {
    const double seconds = static_cast<double>(i) / kSampleRate;
    double value = 0.0;
    for (const Partial& partial : kBellPartials)
      value += partial.amplitude * std::exp(-seconds / partial.decaySeconds) *
               std::sin(2.0 * std::numbers::pi * fundamentalHz * partial.ratio * seconds);
    bell[i] = static_cast<float>(value / sum * kBellPeak);
  }
  // The strike is soft rather than sharp: a few milliseconds of rise, and the
  // decayed tail fades to silence instead of being cut.
  const std::size_t attack = SamplesIn(kBellAttackMs);
  for (std::size_t i = 0; i < attack; ++i)
    bell[i] *= static_cast<float>(RaisedCosine(static_cast<double>(i) / static_cast<double>(attack)));
  const std::size_t release = SamplesIn(kBellReleaseMs);
  for (std::size_t i = 0; i < release; ++i)
    bell[bell.size() - 1 - i] *=
        static_cast<float>(RaisedCosine(static_cast<double>(i) / static_cast<double>(release)));
  return bell;
}

Samples SynthesiseGlide(double fromHz, double toHz, uint32_t lengthMs) {
  Samples glide(SamplesIn(lengthMs));
  const double count = static_cast<double>(std::max<std::size_t>(glide.size(), 1));
  const double ratio = std::log(toHz / fromHz);
  // The phase is summed sample by sample, so that the changing pitch never
  // jumps the waveform.
  double phase = 0.0;
  for (std::size_t i = 0; i < glide.size(); ++i) {
    glide[i] = static_cast<float>(kGlidePeak * std::sin(phase));
    const double hz = fromHz * std::exp(ratio * static_cast<double>(i) / count);
    phase = std::fmod(phase + 2.0 * std::numbers::pi * hz / kSampleRate, 2.0 * std::numbers::pi);
  }
  FadeEdges(glide, kGlideFadeMs);
  return glide;
}
