/*
 * Decodes big-endian numbers, tags and raw blocks on top of the stream's Read and Seek.
 */
#include "EngineUtil.h"

uint32_t CStream::ReadBE32() {
  unsigned char bytes[4];
  if (Read(bytes, sizeof bytes) != sizeof bytes) return 0;
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
         uint32_t{bytes[3]};
}

int64_t CStream::ExpectTag(uint32_t tag) {
  if (ReadBE32() != tag) {
    Seek(-4, kFromCurrent);
    return -1;
  }
  return ReadBE32();
}

void* CStream::ReadBlock(uint32_t n) {
  if (n == 0 || n > UINT32_MAX - 3) return nullptr;
  // Rounds up to a multiple of 4, so 5 gives 8; the limit above keeps n + 3 from wrapping.
  const uint32_t rounded = (n + 3) & ~uint32_t{3};
  void* block = EngineAlloc(rounded);
  if (block != nullptr) Read(block, n);
  return block;
}
