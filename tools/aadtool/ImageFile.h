#pragma once

#include <cstdint>
#include <vector>

// The image files the pacer tools read and write: PNG frames and sheets, and
// the BMP thumbnails of the shape list.

// Straight (not premultiplied) red, green, blue, alpha bytes, rows top to
// bottom.
struct RgbaImage {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> rgba;
};

// False when the file cannot be read as an image.
[[nodiscard]] bool ReadPng(const char* path, RgbaImage& image);

// The writers take rows top to bottom and answer false when the file cannot
// be written. Red, green, blue, straight alpha bytes as a PNG file:
[[nodiscard]] bool WriteRgbaPng(const char* path, uint32_t width, uint32_t height,
                                const std::vector<uint8_t>& rgba);
// Red, green, blue bytes as a PNG file:
[[nodiscard]] bool WriteRgbPng(const char* path, uint32_t width, uint32_t height,
                               const std::vector<uint8_t>& rgb);
// Red, green, blue bytes as the plain 24-bit bitmap the thumbnail list loads:
[[nodiscard]] bool WriteRgbBmp(const char* path, uint32_t width, uint32_t height,
                               const std::vector<uint8_t>& rgb);
