#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgb24 {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// A picture, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb24> pixels;

  Rgb24& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A picture of palette indices, rows from the top.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::array<Rgb24, 16> palette{};
  std::vector<std::uint8_t> indices;

  std::uint8_t& At(int x, int y) { return indices[static_cast<std::size_t>(y) * width + x]; }
};

// The bytes of a bitmap file: 24 bits per pixel, uncompressed.
std::vector<std::uint8_t> EncodeBmp24(const Picture& picture);
// The bytes of a bitmap file: 16 colours, 4 bits per pixel, uncompressed.
std::vector<std::uint8_t> EncodeBmp4(const IndexedPicture& picture);
