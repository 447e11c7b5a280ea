#include "PingPong.h"

std::optional<uint32_t> StepPingPong(int32_t& position, uint32_t frameCount) {
  if (int64_t{position} >= int64_t{frameCount}) position = static_cast<int32_t>(2 - int64_t{frameCount});
  // Unsigned arithmetic: a position set from outside may be the most negative
  // value, and stepping past the largest one wraps instead of overflowing.
  const uint32_t magnitude =
      position < 0 ? 0u - static_cast<uint32_t>(position) : static_cast<uint32_t>(position);
  position = static_cast<int32_t>(static_cast<uint32_t>(position) + 1u);
  if (magnitude >= frameCount) return std::nullopt;
  return magnitude;
}
