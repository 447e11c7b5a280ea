/*
 * Serves a byte vector through the CStream interface, with reads and seeks sharing one position
 * that may lie past the end; writes are refused with a file error.
 */
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "EngineUtil.h"

// A stream over bytes in memory, so reader tests can feed inline byte arrays.
class MemoryStream : public CStream {
 public:
  explicit MemoryStream(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

  uint32_t Read(void* buffer, uint32_t n) override {
    // A seek may leave the position past the end; without this test the unsigned subtraction would
    // wrap to a huge count.
    const size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
    const size_t count = std::min<size_t>(n, available);
    if (count > 0) std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    return static_cast<uint32_t>(count);
  }
  int Write(const void*, uint32_t) override { return engine_result::kFileError; }
  uint32_t Size() override { return static_cast<uint32_t>(bytes_.size()); }
  uint32_t Tell() override { return static_cast<uint32_t>(position_); }
  void Seek(int32_t distance, int origin) override {
    // Any other origin counts from the end: with 10 bytes, a distance of -4 gives position 6.
    const int64_t base = origin == kFromStart ? 0 : origin == kFromCurrent ? int64_t(position_) : int64_t(bytes_.size());
    position_ = static_cast<size_t>(std::max<int64_t>(0, base + distance));
  }

 private:
  std::vector<unsigned char> bytes_;
  size_t position_ = 0;
};
