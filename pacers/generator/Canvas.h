#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Geometry.h"

// A colour and its opacity, each in 0..1, not premultiplied.
struct Colour {
  double red;
  double green;
  double blue;
  double alpha;
};

// A colour written as 0xRRGGBB.
constexpr Colour Rgb(std::uint32_t hex, double alpha = 1.0) {
  return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}

inline Colour WithAlpha(Colour colour, double alpha) {
  colour.alpha = alpha;
  return colour;
}

inline Colour Mix(Colour from, Colour to, double t) {
  return {Mix(from.red, to.red, t), Mix(from.green, to.green, t), Mix(from.blue, to.blue, t),
          Mix(from.alpha, to.alpha, t)};
}

// An image that shapes are painted onto, one over the other. Shapes are given
// in design units, which land on pixels as pixel = design * scale + offset, so
// one drawing serves both a frame (scale 1) and its small thumbnail.
class Canvas {
 public:
  Canvas(int width, int height, double scale = 1.0, Point offset = {0.0, 0.0});

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Clear(Colour colour);

  // Paints paint(p) over the shape whose signed distance is distance(p). Each
  // pixel gets the share of its area that the shape covers, estimated from
  // the distance at its centre, so edges come out antialiased.
  template <typename Shape, typename Paint>
  void Fill(const Shape& distance, const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const Point p = DesignPoint(x, y);
        const double coverage = Clamp01(0.5 - distance(p) * scale_);
        if (coverage > 0.0) Blend(x, y, paint(p), coverage);
      }
    }
  }

  template <typename Shape>
  void Fill(const Shape& distance, Colour colour) {
    Fill(distance, [colour](Point) { return colour; });
  }

  // Whether every pixel of the outermost rows and columns is too faint to
  // show, so that nothing drawn was cut off by the canvas's edge.
  bool EdgesAreClear() const;

  // Rows top to bottom, 4 bytes a pixel: red, green, blue, straight alpha.
  std::vector<std::uint8_t> StraightRgba() const;
  // Rows top to bottom, 3 bytes a pixel, the alpha dropped: for a canvas
  // cleared to an opaque background first.
  std::vector<std::uint8_t> OpaqueRgb() const;

 private:
  // Channels premultiplied by alpha, so painting one colour over another is
  // a plain weighted sum.
  struct Pixel {
    double red;
    double green;
    double blue;
    double alpha;
  };

  Point DesignPoint(int x, int y) const {
    return {(x + 0.5 - offset_.x) / scale_, (y + 0.5 - offset_.y) / scale_};
  }
  void Blend(int x, int y, Colour colour, double coverage);

  int width_;
  int height_;
  double scale_;
  Point offset_;
  std::vector<Pixel> pixels_;
};
