#pragma once

#include <cstdint>

// The limits within which the breathing dialogs keep a pattern, in the units
// held in memory. Below the dialogs, so that what reads a pattern from
// elsewhere keeps the same ones.
namespace breathing_limits {

// Hundredths of a breath per minute.
inline constexpr std::int32_t kSlowestRate = 500;
inline constexpr std::int32_t kFastestRate = 1200;
// Tenths of a percent of one breath; the two shares add up to a whole breath.
inline constexpr std::int32_t kLeastShare = 200;
inline constexpr std::int32_t kMostShare = 800;
inline constexpr std::int32_t kWholeBreath = 1000;
// Milliseconds.
inline constexpr std::int32_t kLongestPause = 10000;

}  // namespace breathing_limits
