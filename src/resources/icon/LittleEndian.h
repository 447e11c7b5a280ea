#pragma once

#include <cstdint>
#include <vector>

// The picture files store their numbers lowest byte first.
inline void PutLE16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void PutLE32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutLE16(out, value & 0xFFFFu);
  PutLE16(out, value >> 16);
}
