#include "ImageFiles.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

bool WritePng(const std::filesystem::path& path, const Canvas& canvas) {
  const std::vector<std::uint8_t> pixels = canvas.StraightRgba();
  return stbi_write_png(path.c_str(), canvas.Width(), canvas.Height(), 4, pixels.data(),
                        canvas.Width() * 4) != 0;
}

bool WriteBmp(const std::filesystem::path& path, const Canvas& canvas) {
  // Given three channels, the writer makes the plain 24-bit bitmap that the
  // thumbnail list loads.
  const std::vector<std::uint8_t> pixels = canvas.OpaqueRgb();
  return stbi_write_bmp(path.c_str(), canvas.Width(), canvas.Height(), 3, pixels.data()) != 0;
}
