/*
 * Packs square images into one icon file: a short header, a directory entry for each image, then
 * the image data in the same order. The entries hold offsets to data not yet written, so
 * ImageBytes must predict exactly what PutImage later appends.
 */
#include "IcoFile.h"

#include <cstddef>

#include "LittleEndian.h"

namespace {

constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 32;

// Mask rows are padded to whole 32-bit words.
std::uint32_t MaskRowBytes(int size) { return static_cast<std::uint32_t>((size + 31) / 32 * 4); }

// A 16-pixel image takes 40 bytes of header, 1024 of colour and 64 of mask, 1128 in all. Any
// change to PutImage's output has to be matched here.
std::uint32_t ImageBytes(const SquareImage& image) {
  const auto side = static_cast<std::uint32_t>(image.size);
  return kInfoHeaderSize + side * side * 4 + side * MaskRowBytes(image.size);
}

void PutImage(std::vector<std::uint8_t>& out, const SquareImage& image) {
  const auto side = static_cast<std::uint32_t>(image.size);
  const std::uint32_t maskRowBytes = MaskRowBytes(image.size);
  PutLE32(out, kInfoHeaderSize);
  PutLE32(out, side);
  // The height counts the colour image and the mask together.
  PutLE32(out, side * 2);
  PutLE16(out, 1);
  PutLE16(out, kBitsPerPixel);
  PutLE32(out, 0);
  PutLE32(out, side * side * 4 + side * maskRowBytes);
  // The remaining header fields, resolution and palette counts, are left at zero.
  for (int unused = 0; unused < 4; ++unused) PutLE32(out, 0);

  // Both the colour rows and the mask rows run from the bottom up.
  for (int row = image.size - 1; row >= 0; --row) {
    for (int column = 0; column < image.size; ++column) {
      const Rgba& pixel = image.pixels[static_cast<size_t>(row) * image.size + column];
      out.insert(out.end(), {pixel.blue, pixel.green, pixel.red, pixel.alpha});
    }
  }
  for (int row = image.size - 1; row >= 0; --row) {
    std::vector<std::uint8_t> maskRow(maskRowBytes, 0);
    for (int column = 0; column < image.size; ++column) {
      // A set bit marks a transparent pixel, and the leftmost pixel takes the highest bit: column
      // 10 sets 0x20 in byte 1.
      if (image.pixels[static_cast<size_t>(row) * image.size + column].alpha == 0)
        maskRow[static_cast<size_t>(column) / 8] |= static_cast<std::uint8_t>(0x80u >> (column % 8));
    }
    out.insert(out.end(), maskRow.begin(), maskRow.end());
  }
}

}  // namespace

// Sides must be from 1 to 256, because the directory has one byte for each.
std::vector<std::uint8_t> EncodeIcoFile(const std::vector<SquareImage>& images) {
  std::vector<std::uint8_t> out;
  const auto count = static_cast<std::uint32_t>(images.size());
  PutLE16(out, 0);
  PutLE16(out, 1);  // an icon, not a cursor
  PutLE16(out, count);
  // With two images the first starts at 6 + 32 = 38; if it is 16 pixels wide, the second starts at
  // 1166.
  std::uint32_t offset = kDirectorySize + kEntrySize * count;
  for (const SquareImage& image : images) {
    // A side of 256 is written as 0.
    out.push_back(static_cast<std::uint8_t>(image.size));
    out.push_back(static_cast<std::uint8_t>(image.size));
    out.push_back(0);  // no palette
    out.push_back(0);
    PutLE16(out, 1);
    PutLE16(out, kBitsPerPixel);
    PutLE32(out, ImageBytes(image));
    PutLE32(out, offset);
    offset += ImageBytes(image);
  }
  for (const SquareImage& image : images) PutImage(out, image);
  return out;
}
