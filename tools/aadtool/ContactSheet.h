#pragma once

#include <cstdint>
#include <vector>

// All frames of a pacer side by side in one opaque RGB picture, in rows of at
// most kFramesPerRow so long pacers stay viewable, each composited over a dark
// checker board so that transparent and half-transparent parts of the shape
// can be told apart.
class CContactSheet {
 public:
  // The most memory a sheet takes: a long pacer of large frames would
  // otherwise ask for more than any machine has.
  static constexpr uint64_t kLargestBytes = uint64_t{256} << 20;

  // False when the picture would be empty, too large for an image file, or
  // take more than kLargestBytes.
  static bool CanHold(uint32_t frameWidth, uint32_t frameHeight, uint32_t frameCount);

  CContactSheet(uint32_t frameWidth, uint32_t frameHeight, uint32_t frameCount);

  // Composites one frame of premultiplied blue-green-red-alpha pixels, rows
  // top to bottom, into its place.
  void Place(uint32_t index, const uint32_t* pixels);

  static constexpr uint32_t kFramesPerRow = 10;

  uint32_t Width() const { return frameWidth_ * Columns(frameCount_); }
  uint32_t Height() const { return frameHeight_ * Rows(frameCount_); }
  // Red, green, blue bytes, rows top to bottom.
  const std::vector<uint8_t>& Rgb() const { return rgb_; }

 private:
  static constexpr int kRgbChannels = 3;
  static uint32_t Columns(uint32_t frameCount) {
    return frameCount < kFramesPerRow ? frameCount : kFramesPerRow;
  }
  static uint32_t Rows(uint32_t frameCount) { return (frameCount + kFramesPerRow - 1) / kFramesPerRow; }
  uint32_t frameWidth_;
  uint32_t frameHeight_;
  uint32_t frameCount_;
  std::vector<uint8_t> rgb_;
};
