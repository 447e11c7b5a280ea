#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "PacerFile.h"

// Builds pacer files and payloads byte by byte for the reader tests: the
// header numbers big-endian, the run counts and pixels little-endian.
class PacerBytes {
 public:
  PacerBytes& BE32(uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
    return *this;
  }
  PacerBytes& LE32(uint32_t value) {
    for (int shift = 0; shift <= 24; shift += 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
    return *this;
  }
  PacerBytes& Raw(std::initializer_list<unsigned char> raw) {
    bytes.insert(bytes.end(), raw);
    return *this;
  }
  PacerBytes& Header(uint32_t width, uint32_t height, uint32_t frameCount) {
    return BE32(pacer_file::kFileTag).BE32(pacer_file::kVersion).BE32(width).BE32(height).BE32(frameCount);
  }
  // A frame record's header alone, for records that are not what they claim.
  PacerBytes& RecordHeader(uint32_t tag, uint32_t version, uint32_t payloadSize) {
    return BE32(tag).BE32(version).BE32(payloadSize);
  }
  PacerBytes& Frame(const std::vector<unsigned char>& payload) {
    RecordHeader(pacer_file::kFrameTag, pacer_file::kVersion, static_cast<uint32_t>(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return *this;
  }

  // Payload runs.
  PacerBytes& Literal(std::initializer_list<uint32_t> pixels) {
    LE32(static_cast<uint32_t>(pixels.size()));
    for (uint32_t pixel : pixels) LE32(pixel);
    return *this;
  }
  PacerBytes& Transparent(uint32_t count) { return LE32(0u - count); }
  PacerBytes& End() { return LE32(0); }

  std::vector<unsigned char> bytes;
};
