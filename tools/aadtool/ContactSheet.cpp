/*
 * Lays the frames out as a grid and blends each pixel onto a checker board, storing three opaque
 * bytes per pixel. CanHold belongs before the constructor, which sizes the buffer without any
 * check of its own. Place then writes only the cell of its frame, so frames may come in any order.
 */
#include "ContactSheet.h"

#include <climits>
#include <cstddef>
#include <cstdint>

#include "FrameEncoder.h"

namespace {
constexpr uint32_t kCheckerSquare = 8;
constexpr uint32_t kCheckerDark = 0x30;
constexpr uint32_t kCheckerLight = 0x48;

uint32_t CheckerAt(uint32_t x, uint32_t y) {
  // At y = 0, x = 7 is dark and x = 8 light; at (8, 8) both quotients are 1 and their sum is even,
  // so it is dark again.
  return ((x / kCheckerSquare + y / kCheckerSquare) % 2 == 0) ? kCheckerDark : kCheckerLight;
}

// Premultiplied colour over an opaque background, rounded half up; a colour
// above its alpha (a badly made pixel) saturates instead of wrapping.
uint8_t Over(uint32_t colour, uint32_t alpha, uint32_t background) {
  // Colour 128 with alpha 128 over 48 gives 128 + 24 = 152.
  const uint32_t value = colour + ScaledByAlpha(background, 255 - alpha);
  return static_cast<uint8_t>(value > 255 ? 255 : value);
}
}  // namespace

bool CContactSheet::CanHold(uint32_t frameWidth, uint32_t frameHeight, uint32_t frameCount) {
  const uint64_t width = uint64_t{frameWidth} * Columns(frameCount);
  const uint64_t height = uint64_t{frameHeight} * Rows(frameCount);
  // Image writers take the row length in bytes and the sizes as int.
  if (width == 0 || height == 0 || width * kRgbChannels > INT_MAX || height > INT_MAX) return false;
  return width * kRgbChannels <= kLargestBytes / height;
}

CContactSheet::CContactSheet(uint32_t frameWidth, uint32_t frameHeight, uint32_t frameCount)
    : frameWidth_(frameWidth),
      frameHeight_(frameHeight),
      frameCount_(frameCount),
      rgb_(size_t{Width()} * Height() * kRgbChannels) {}

void CContactSheet::Place(uint32_t index, const uint32_t* pixels) {
  // With frames of 100x50, index 23 falls in column 3 of row 2, so left is 300 and top is 100.
  const size_t left = size_t{index % kFramesPerRow} * frameWidth_;
  const size_t top = size_t{index / kFramesPerRow} * frameHeight_;
  for (uint32_t y = 0; y < frameHeight_; ++y) {
    for (uint32_t x = 0; x < frameWidth_; ++x) {
      const uint32_t pixel = pixels[size_t{y} * frameWidth_ + x];
      const uint32_t alpha = pixel >> 24;
      // Taken from the position within the frame, so the pattern starts afresh in every cell.
      const uint32_t background = CheckerAt(x, y);
      uint8_t* out = &rgb_[((top + y) * Width() + left + x) * kRgbChannels];
      out[0] = Over((pixel >> 16) & 0xFF, alpha, background);
      out[1] = Over((pixel >> 8) & 0xFF, alpha, background);
      out[2] = Over(pixel & 0xFF, alpha, background);
    }
  }
}
