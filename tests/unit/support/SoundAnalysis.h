#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

// Measures of a recorded or synthesised sound, shared by the unit tests and
// the analysis of what the program played under Wine.
namespace sound_analysis {

// The strength of one frequency in samples[begin, end), by Goertzel's filter.
inline double PowerAt(const std::vector<float>& samples, std::size_t begin, std::size_t end, double hz,
                      double sampleRate) {
  const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / sampleRate);
  double previous = 0.0;
  double beforePrevious = 0.0;
  for (std::size_t i = begin; i < end && i < samples.size(); ++i) {
    const double current = samples[i] + coefficient * previous - beforePrevious;
    beforePrevious = previous;
    previous = current;
  }
  return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

// The strongest frequency from lowHz to highHz in samples[begin, end), in
// whole hertz.
inline double DominantHz(const std::vector<float>& samples, std::size_t begin, std::size_t end,
                         double sampleRate, double lowHz = 150.0, double highHz = 1500.0) {
  double best = lowHz;
  double bestPower = -1.0;
  for (double hz = lowHz; hz <= highHz; hz += 1.0) {
    const double power = PowerAt(samples, begin, end, hz, sampleRate);
    if (power > bestPower) {
      bestPower = power;
      best = hz;
    }
  }
  return best;
}

// The mean frequency of a single sine in samples[begin, end) from its
// upward zero crossings.
inline double ZeroCrossingHz(const std::vector<float>& samples, std::size_t begin, std::size_t end,
                             double sampleRate) {
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t crossings = 0;
  for (std::size_t i = begin + 1; i < end && i < samples.size(); ++i) {
    if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0.0;
  return static_cast<double>(crossings - 1) * sampleRate / static_cast<double>(last - first);
}

// The largest change from one sample to the next in samples[begin, end).
inline float LargestStep(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
  float largest = 0.0f;
  for (std::size_t i = begin + 1; i < end && i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

// The largest third difference in samples[begin, end): a pure tone's is a
// small share of its level (under 1 % below 600 Hz at 16 kHz), while a cut
// or a start without a fade makes one of the size of the level itself.
inline float WorstThirdDifference(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
  float worst = 0.0f;
  for (std::size_t i = begin + 3; i < end && i < samples.size(); ++i)
    worst = std::max(worst,
                     std::abs(samples[i] - 3.0f * samples[i - 1] + 3.0f * samples[i - 2] - samples[i - 3]));
  return worst;
}

// The root mean square of samples[begin, end), 0 for none.
inline double Rms(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
  double sum = 0.0;
  std::size_t count = 0;
  for (std::size_t i = begin; i < end && i < samples.size(); ++i, ++count)
    sum += double{samples[i]} * samples[i];
  return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

// The largest magnitude in samples[begin, end).
inline float Peak(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
  float peak = 0.0f;
  for (std::size_t i = begin; i < end && i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

// Where sounds begin: the first sample of each stretch whose envelope (the
// peak over windows of `window` samples) rises above `threshold` after at
// least `quietWindows` windows below a tenth of it. A window between the two
// (a fade rising, a tail decaying) neither starts a sound nor counts as quiet.
inline std::vector<std::size_t> Onsets(const std::vector<float>& samples, std::size_t window, float threshold,
                                       std::size_t quietWindows) {
  std::vector<std::size_t> onsets;
  std::size_t quiet = quietWindows;
  for (std::size_t start = 0; start + window <= samples.size(); start += window) {
    const float peak = Peak(samples, start, start + window);
    if (peak >= threshold && quiet >= quietWindows) {
      std::size_t first = start;
      while (first < start + window && std::abs(samples[first]) < threshold / 4.0f) ++first;
      onsets.push_back(first);
      quiet = 0;
    } else if (peak < threshold / 10.0f) {
      ++quiet;
    }
  }
  return onsets;
}

}  // namespace sound_analysis
