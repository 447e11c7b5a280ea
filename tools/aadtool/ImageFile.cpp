/*
 * Reads and writes image files through the stb libraries, converting between their int sizes and
 * the unsigned ones used here. Pixels are copied into the caller's vector on reading, so no stb
 * memory leaves this code.
 */
#include "ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

namespace {
constexpr int kRgba = 4;
constexpr int kRgb = 3;

// Memory from stbi_load has to go back through stbi_image_free; as a deleter this happens on every
// return path.
struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

bool WritePng(const char* path, uint32_t width, uint32_t height, int channels,
              const std::vector<uint8_t>& pixels) {
  // Rows lie back to back without padding; width x channels has to fit an int.
  const int stride = static_cast<int>(width) * channels;
  return stbi_write_png(path, static_cast<int>(width), static_cast<int>(height), channels, pixels.data(),
                        stride) != 0;
}
}  // namespace

bool ReadPng(const char* path, RgbaImage& image) {
  int width = 0;
  int height = 0;
  int channelsInFile = 0;
  // Asking for four channels makes stb convert other layouts, so an image without alpha comes out
  // opaque.
  const std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load(path, &width, &height, &channelsInFile, kRgba));
  // On failure image keeps what it held.
  if (!pixels || width <= 0 || height <= 0) return false;
  image.width = static_cast<uint32_t>(width);
  image.height = static_cast<uint32_t>(height);
  image.rgba.assign(pixels.get(), pixels.get() + size_t{image.width} * image.height * kRgba);
  return true;
}

bool WriteRgbaPng(const char* path, uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba) {
  return WritePng(path, width, height, kRgba, rgba);
}

bool WriteRgbPng(const char* path, uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb) {
  return WritePng(path, width, height, kRgb, rgb);
}

bool WriteRgbBmp(const char* path, uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb) {
  return stbi_write_bmp(path, static_cast<int>(width), static_cast<int>(height), kRgb, rgb.data()) != 0;
}
