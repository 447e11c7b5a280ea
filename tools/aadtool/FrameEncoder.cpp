/*
 * Turns premultiplied pixels into a frame's run-length payload and holds the alpha arithmetic
 * behind them. EncodeFrame goes from run to run, RunEnd finding where each stops, and writes
 * counts and pixels alike as little-endian 32-bit words.
 */
#include "FrameEncoder.h"

namespace {
void AppendLE32(std::vector<unsigned char>& out, uint32_t value) {
  for (int shift = 0; shift <= 24; shift += 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// The end of the run that starts at begin: pixels all transparent or all not.
size_t RunEnd(const uint32_t* pixels, size_t begin, size_t count) {
  const bool transparent = pixels[begin] == 0;
  size_t end = begin + 1;
  while (end < count && (pixels[end] == 0) == transparent) ++end;
  return end;
}
}  // namespace

// Doubling makes the added half a whole number: 3 x 128 gives (768 + 255) / 510 = 2, for 1.506.
uint32_t ScaledByAlpha(uint32_t value, uint32_t alpha) { return (value * alpha * 2 + 255) / 510; }

uint32_t PremultipliedPixel(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
  return ScaledByAlpha(blue, alpha) | (ScaledByAlpha(green, alpha) << 8) | (ScaledByAlpha(red, alpha) << 16) |
         (uint32_t{alpha} << 24);
}

std::vector<unsigned char> EncodeFrame(const uint32_t* pixels, size_t count) {
  std::vector<unsigned char> payload;
  for (size_t begin = 0; begin < count;) {
    const size_t end = RunEnd(pixels, begin, count);
    const auto length = static_cast<uint32_t>(end - begin);
    if (pixels[begin] == 0) {
      // Unsigned wrap-around yields the two's complement: a run of 3 becomes 0xFFFFFFFD.
      AppendLE32(payload, 0u - length);
    } else {
      AppendLE32(payload, length);
      for (size_t i = begin; i < end; ++i) AppendLE32(payload, pixels[i]);
    }
    begin = end;
  }
  // Written for an empty frame too, whose payload is then just these four bytes.
  AppendLE32(payload, 0);
  return payload;
}
