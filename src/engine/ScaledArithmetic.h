#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The program scales by a hundredth with the single-precision value nearest
// 0.01 (0.0099999998), multiplied in double precision, so exact products land
// just below a whole number: 1920 x 50 % gives 959 pixels, not 960.
constexpr double kHundredth = 0.01f;
// The same holds for the tenth and the thousandth.
constexpr double kTenth = 0.1f;
constexpr double kThousandth = 0.001f;

// Truncates toward zero. Values beyond Integer's range saturate and NaN gives
// 0, instead of being undefined, since percentages, sizes and settings come
// from files and edited values.
template <typename Integer>
Integer TruncateSaturating(double value) {
  constexpr Integer lowest = std::numeric_limits<Integer>::min();
  constexpr Integer highest = std::numeric_limits<Integer>::max();
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(lowest)) return lowest;
  if (value >= static_cast<double>(highest)) return highest;
  return static_cast<Integer>(value);
}
