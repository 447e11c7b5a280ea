#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FrameEncoder.h"
#include "SyntheticPacerBytes.h"
#include "TempFile.h"

// A pacer file in the temporary folder, deleted with the object: a soft teal
// disc that grows from a fifth of the frame to all of it over frameCount
// frames, premultiplied, around it transparent pixels.
class SyntheticPacer {
 public:
  SyntheticPacer(uint32_t size, uint32_t frameCount) {
    file_.Write(SyntheticPacerBytes(size, size, frameCount, [size, frameCount](uint32_t frame) {
      return Disc(size, frame, frameCount);
    }));
  }

  const char* Path() const { return file_.Path(); }

 private:
  static uint32_t DiscPixel(double distance, double radius) {
    const double coverage = std::fmin(1.0, std::fmax(0.0, radius - distance));
    const auto alpha = static_cast<uint32_t>(std::lround(230.0 * coverage));
    return PremultipliedPixel(0x30, 0xB0, 0xA8, static_cast<uint8_t>(alpha));
  }

  static std::vector<uint32_t> Disc(uint32_t size, uint32_t frame, uint32_t frameCount) {
    const double centre = size / 2.0;
    const double grown = frameCount > 1 ? static_cast<double>(frame) / (frameCount - 1) : 1.0;
    const double radius = centre * (0.2 + 0.8 * grown);
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    for (uint32_t y = 0; y < size; ++y)
      for (uint32_t x = 0; x < size; ++x)
        pixels[static_cast<size_t>(y) * size + x] =
            DiscPixel(std::hypot(x + 0.5 - centre, y + 0.5 - centre), radius);
    return pixels;
  }

  TempFile file_;
};
