#pragma once

#include <cstdint>
#include <vector>

// Straight (not premultiplied) red, green, blue, alpha bytes, rows top to
// bottom.
struct RgbaImage {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> rgba;
};

// False when the file cannot be read as an image.
[[nodiscard]] bool ReadPng(const char* path, RgbaImage& image);
// Writes red, green, blue bytes as a PNG file; false when it cannot.
[[nodiscard]] bool WriteRgbPng(const char* path, uint32_t width, uint32_t height,
                               const std::vector<uint8_t>& rgb);
