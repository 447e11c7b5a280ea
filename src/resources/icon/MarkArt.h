#pragma once

#include <cstdint>
#include <vector>

struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;
};

// A square picture, rows from the top, with straight (not premultiplied) alpha.
struct SquareImage {
  int size = 0;
  std::vector<Rgba> pixels;
};

// The product's mark at size x size pixels: a teal disc, lighter at the top,
// with a thin dark rim so it holds against a pale taskbar, crossed by one
// calm wave, the breath. Edges are smoothed by supersampling.
SquareImage DrawHalcyraMark(int size);
