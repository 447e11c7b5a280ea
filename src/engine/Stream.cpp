#include <cstring>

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

const unsigned char* CStream::ReadInPlace(uint32_t) { return nullptr; }

uint32_t CMappedFile::Read(void* buffer, uint32_t n) {
  const uint32_t left = position_ < size_ ? size_ - position_ : 0;
  const uint32_t count = n < left ? n : left;
  if (count > 0) std::memcpy(buffer, bytes_ + position_, count);
  position_ += count;
  return count;
}

int CMappedFile::Write(const void*, uint32_t) {
  return IsOpen() ? engine_result::kFileError : engine_result::kFileNotOpen;
}

void CMappedFile::Seek(int32_t distance, int origin) {
  if (!IsOpen()) return;
  int64_t from = 0;
  if (origin == kFromCurrent) from = position_;
  if (origin == kFromEnd) from = size_;
  if (origin != kFromStart && origin != kFromCurrent && origin != kFromEnd) return;
  const int64_t to = from + distance;
  if (to >= 0 && to <= INT64_C(0xFFFFFFFF)) position_ = static_cast<uint32_t>(to);
}

const unsigned char* CMappedFile::ReadInPlace(uint32_t n) {
  if (n == 0 || position_ > size_ || size_ - position_ < n) return nullptr;
  const unsigned char* at = bytes_ + position_;
  position_ += n;
  return at;
}
