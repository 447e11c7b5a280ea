/*
 * Turns pictures held in memory into uncompressed bitmap files, either full-colour or 16-colour.
 * Both encoders append to one byte vector in a fixed order: headers, palette if any, then the rows
 * from bottom to top. The headers state sizes before any pixel is written, so they and the
 * encoders share RowBytes to stay in agreement.
 */
#include "BmpFile.h"

#include "LittleEndian.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Rows are padded to whole 32-bit words.
std::uint32_t RowBytes(int width, int bitsPerPixel) {
  // Adding 31 before dividing rounds up: 75 pixels at 4 bits are 300 bits, which become 10 words
  // or 40 bytes.
  return ((static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

void PutHeaders(std::vector<std::uint8_t>& bytes, int width, int height, int bitsPerPixel,
                std::uint32_t paletteColours) {
  // Each palette entry takes 4 bytes, so pixels start at byte 54 without a palette and at 118 with
  // 16 colours.
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + paletteColours * 4;
  const std::uint32_t imageSize = RowBytes(width, bitsPerPixel) * static_cast<std::uint32_t>(height);
  bytes.push_back('B');
  bytes.push_back('M');
  PutLE32(bytes, pixelOffset + imageSize);
  PutLE32(bytes, 0);
  PutLE32(bytes, pixelOffset);
  PutLE32(bytes, kInfoHeaderSize);
  PutLE32(bytes, static_cast<std::uint32_t>(width));
  // Positive: the rows are stored from the bottom up.
  PutLE32(bytes, static_cast<std::uint32_t>(height));
  PutLE16(bytes, 1);
  PutLE16(bytes, static_cast<std::uint32_t>(bitsPerPixel));
  PutLE32(bytes, 0);  // uncompressed
  PutLE32(bytes, imageSize);
  PutLE32(bytes, 2835);  // 72 dots per inch
  PutLE32(bytes, 2835);
  PutLE32(bytes, paletteColours);
  PutLE32(bytes, 0);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const Picture& picture) {
  std::vector<std::uint8_t> bytes;
  PutHeaders(bytes, picture.width, picture.height, 24, 0);
  // A 437-pixel row holds 1311 bytes and is padded by 1 to 1312.
  const std::uint32_t padding = RowBytes(picture.width, 24) - static_cast<std::uint32_t>(picture.width) * 3;
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const Rgb24& pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
      bytes.push_back(pixel.blue);
      bytes.push_back(pixel.green);
      bytes.push_back(pixel.red);
    }
    bytes.insert(bytes.end(), padding, 0);
  }
  return bytes;
}

std::vector<std::uint8_t> EncodeBmp4(const IndexedPicture& picture) {
  std::vector<std::uint8_t> bytes;
  PutHeaders(bytes, picture.width, picture.height, 4, 16);
  for (const Rgb24& colour : picture.palette) {
    bytes.push_back(colour.blue);
    bytes.push_back(colour.green);
    bytes.push_back(colour.red);
    // Palette entries have a reserved fourth byte, unlike the 3-byte pixels above.
    bytes.push_back(0);
  }
  const std::uint32_t rowBytes = RowBytes(picture.width, 4);
  for (int y = picture.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(rowBytes, 0);
    for (int x = 0; x < picture.width; ++x) {
      // Masking keeps an index above 15 from spilling into its neighbour's half of the byte.
      const std::uint8_t index = picture.indices[static_cast<std::size_t>(y) * picture.width + x] & 0x0F;
      // The left pixel of each pair sits in the high half of its byte.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>((x % 2 == 0) ? index << 4 : index);
    }
    bytes.insert(bytes.end(), row.begin(), row.end());
  }
  return bytes;
}
