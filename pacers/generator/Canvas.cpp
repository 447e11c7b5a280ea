/*
 * Shapes build up here as premultiplied floating-point pixels and become bytes only on read-out,
 * so overlapping soft edges gather no rounding error. Clear and Blend write the pixels; the edge
 * check and both exports read them through ToByte, and so agree on which alpha is too faint to
 * show.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to nearest, so 0.5 gives 128 and anything below 0.5 / 255 gives 0.
std::uint8_t ToByte(double channel) {
  return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0));
}

}  // namespace

Canvas::Canvas(int width, int height, double scale, Point offset)
    : width_(width),
      height_(height),
      scale_(scale),
      offset_(offset),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Pixel{}) {}

void Canvas::Clear(Colour colour) {
  const double a = colour.alpha;
  std::fill(pixels_.begin(), pixels_.end(), Pixel{colour.red * a, colour.green * a, colour.blue * a, a});
}

// The caller keeps x and y inside the canvas; nothing is checked here. Half-opaque paint at full
// coverage, laid twice on a clear pixel, gives alpha 0.5, then 0.5 + 0.5 * 0.5 = 0.75.
void Canvas::Blend(int x, int y, Colour colour, double coverage) {
  Pixel& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
  const double a = Clamp01(colour.alpha) * coverage;
  const double keep = 1.0 - a;
  pixel.red = colour.red * a + pixel.red * keep;
  pixel.green = colour.green * a + pixel.green * keep;
  pixel.blue = colour.blue * a + pixel.blue * keep;
  pixel.alpha = a + pixel.alpha * keep;
}

bool Canvas::EdgesAreClear() const {
  const auto clear = [this](int x, int y) {
    return ToByte(pixels_[static_cast<std::size_t>(y) * width_ + x].alpha) == 0;
  };
  for (int x = 0; x < width_; ++x) {
    if (!clear(x, 0) || !clear(x, height_ - 1)) return false;
  }
  for (int y = 0; y < height_; ++y) {
    if (!clear(0, y) || !clear(width_ - 1, y)) return false;
  }
  return true;
}

std::vector<std::uint8_t> Canvas::StraightRgba() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  for (const Pixel& pixel : pixels_) {
    const std::uint8_t alpha = ToByte(pixel.alpha);
    // A pixel too faint to show is written fully transparent, colour and all,
    // so that it joins the transparent runs of the pacer file.
    if (alpha == 0) {
      bytes.insert(bytes.end(), {0, 0, 0, 0});
      continue;
    }
    // Dividing undoes the premultiplication: red 0.25 at alpha 0.5 is written as 128. The skip
    // above also keeps a zero alpha out of the divisor.
    bytes.insert(bytes.end(), {ToByte(pixel.red / pixel.alpha), ToByte(pixel.green / pixel.alpha),
                               ToByte(pixel.blue / pixel.alpha), alpha});
  }
  return bytes;
}

std::vector<std::uint8_t> Canvas::OpaqueRgb() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 3);
  for (const Pixel& pixel : pixels_)
    bytes.insert(bytes.end(), {ToByte(pixel.red), ToByte(pixel.green), ToByte(pixel.blue)});
  return bytes;
}
