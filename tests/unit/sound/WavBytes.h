#pragma once

#include <cstdint>
#include <string>
#include <vector>

// WAV files made byte by byte for the tests, with the fields as given, so
// that a test can make any of them wrong.
struct WavFields {
  uint16_t formatTag = 1;
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  // 0: channels times the bytes of a sample, as it should be.
  uint16_t blockAlign = 0;
  // For the extensible format: the sub-format's first two bytes.
  uint16_t subFormat = 1;
};

inline void Put16(std::vector<uint8_t>& bytes, uint32_t value) {
  bytes.push_back(static_cast<uint8_t>(value));
  bytes.push_back(static_cast<uint8_t>(value >> 8));
}

inline void Put32(std::vector<uint8_t>& bytes, uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

inline void PutChunk(std::vector<uint8_t>& bytes, const char* id, const std::vector<uint8_t>& body) {
  bytes.insert(bytes.end(), id, id + 4);
  Put32(bytes, static_cast<uint32_t>(body.size()));
  bytes.insert(bytes.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) bytes.push_back(0);
}

inline std::vector<uint8_t> FormatChunk(const WavFields& fields) {
  std::vector<uint8_t> body;
  Put16(body, fields.formatTag);
  Put16(body, fields.channels);
  Put32(body, fields.rate);
  const uint16_t blockAlign =
      fields.blockAlign != 0 ? fields.blockAlign : static_cast<uint16_t>(fields.channels * fields.bits / 8);
  Put32(body, fields.rate * blockAlign);
  Put16(body, blockAlign);
  Put16(body, fields.bits);
  if (fields.formatTag == 0xFFFE) {
    Put16(body, 22);
    Put16(body, fields.bits);
    Put32(body, 0);
    Put16(body, fields.subFormat);
    const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    body.insert(body.end(), tail, tail + sizeof tail);
  }
  return body;
}

// RIFF, WAVE, the chunks in order.
inline std::vector<uint8_t> Riff(const std::vector<std::vector<uint8_t>>& chunks) {
  std::vector<uint8_t> bytes = {'R', 'I', 'F', 'F'};
  std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
  for (const std::vector<uint8_t>& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  Put32(bytes, static_cast<uint32_t>(body.size()));
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

inline std::vector<uint8_t> Chunk(const char* id, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> bytes;
  PutChunk(bytes, id, body);
  return bytes;
}

// A whole file: the format, then the samples' bytes.
inline std::vector<uint8_t> WavFile(const WavFields& fields, const std::vector<uint8_t>& data) {
  return Riff({Chunk("fmt ", FormatChunk(fields)), Chunk("data", data)});
}

// 16-bit samples as the data chunk holds them.
inline std::vector<uint8_t> Pcm16Bytes(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> bytes;
  for (const int16_t sample : samples) Put16(bytes, static_cast<uint16_t>(sample));
  return bytes;
}
