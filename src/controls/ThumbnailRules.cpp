/*
 * Turns thumbnail paths into row names and pacer paths, scales and places the parts of a row, and
 * judges from a bitmap's first bytes whether it may be loaded. RowName and ChoiceFor cut names at
 * fixed lengths. IsListed tests the path ChoiceFor builds, so a file is judged by the same path
 * that choosing it gives. No function keeps state between calls.
 */
#include "ThumbnailRules.h"

#include <cstdlib>

#include "PlainFileName.h"

namespace thumbnail {

namespace {

// "thumb" and the one character after it.
constexpr std::size_t kPrefixLength = 6;
// ".bmp".
constexpr std::size_t kExtensionLength = 4;

constexpr std::uint16_t kBitmapSignature = 0x4D42;  // "BM"
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kLargestHeaderSize = 124;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

std::uint16_t Read16(const unsigned char* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

// Each byte is widened to unsigned before its shift, because a plain int shifted by 24 could run
// into the sign bit.
std::uint32_t Read32(const unsigned char* at) {
  return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
         (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

bool PlainDepth(std::uint16_t bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      return true;
    default:
      return false;
  }
}

bool SideFits(std::int64_t side) { return side > 0 && side <= kLargestSide; }

// Half a pixel up is rounded up; the lengths are never negative.
int Scaled(int pixelsAtBase, int dpi) { return (pixelsAtBase * dpi + kBaseDpi / 2) / kBaseDpi; }

}  // namespace

std::string RowName(const std::string& thumbnailPath) {
  const std::size_t slash = thumbnailPath.find_last_of('\\');
  std::string name = slash == std::string::npos ? thumbnailPath : thumbnailPath.substr(slash + 1);
  // "thumb_Orb.bmp" loses ".bmp" here and "thumb_" next, leaving "Orb". A name of four characters
  // or fewer becomes empty, as the unsigned subtraction would otherwise wrap.
  name.resize(name.size() > kExtensionLength ? name.size() - kExtensionLength : 0);
  name.erase(0, kPrefixLength);
  return name;
}

PacerChoice ChoiceFor(const std::string& thumbnailPath) {
  std::string base = thumbnailPath;
  const std::size_t slash = base.find_last_of('\\');
  // "C:\P\thumb_Orb.bmp" becomes "C:\P\Orb.bmp", then "C:\P\Orb." once the extension goes, ready
  // for either ending.
  base.erase(slash == std::string::npos ? 0 : slash + 1, kPrefixLength);
  // The dot stays; only what follows it is replaced.
  const std::size_t dot = base.find_last_of('.');
  base.erase(dot == std::string::npos ? 0 : dot + 1, 3);
  return {base + "aad", base + "ini"};
}

bool IsListed(const std::string& folder, const std::string& thumbnailFileName) {
  const std::string inFolder = folder + '\\';
  const std::string pacerPath = ChoiceFor(inFolder + thumbnailFileName).pacerPath;
  // With folder "C:\a.b", "thumb.bmp" shrinks to "bmp", so the last dot is the folder's and the
  // path becomes "C:\a.mpaad", which fails the prefix test. That test must come first: it proves
  // the path long enough for substr, which throws when started past the end.
  return pacerPath.compare(0, inFolder.size(), inFolder) == 0 &&
         IsPlainFileName(std::string_view(pacerPath).substr(inFolder.size()));
}

RowLayout LayoutAt(int dpi) {
  const RowLayout base;
  // The values follow the order of RowLayout's members; all are int, so a swapped pair would still
  // compile. At 120 dpi the inset of 3 gives (360 + 48) / 96 = 4.
  return {Scaled(base.rowHeight, dpi),     Scaled(base.pictureCellWidth, dpi),
          Scaled(base.pictureInset, dpi),  Scaled(base.pictureTopInset, dpi),
          Scaled(base.highlightLeft, dpi), Scaled(base.nameLeft, dpi),
          Scaled(base.nameTop, dpi)};
}

Point PictureOrigin(const RowLayout& layout, int left, int top, int pictureWidth, int pictureHeight) {
  // In the default layout a 100 x 30 picture lands 3 + 52 = 55 pixels in and 2 + 3 = 5 down; one
  // 300 wide starts 45 pixels left of the row.
  return {left + layout.pictureInset + (layout.pictureCellWidth - pictureWidth) / 2,
          top + layout.pictureTopInset + (layout.rowHeight - pictureHeight) / 2};
}

bool FileLooksLoadable(const unsigned char* header, std::size_t headerSize, std::uint64_t fileSize) {
  if (headerSize < 14 + kCoreHeaderSize || Read16(header) != kBitmapSignature) return false;
  const std::uint32_t pixelOffset = Read32(header + 10);
  const std::uint32_t infoSize = Read32(header + 14);
  // Held in 64 bits so that the magnitude of the lowest 32-bit height, 2147483648, fits and
  // SideFits can refuse it.
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint16_t bitsPerPixel = 0;
  std::uint32_t compression = kUncompressed;
  if (infoSize == kCoreHeaderSize) {
    width = Read16(header + 18);
    height = Read16(header + 20);
    bitsPerPixel = Read16(header + 24);
  } else if (infoSize >= kInfoHeaderSize && infoSize <= kLargestHeaderSize && headerSize >= kHeaderBytes) {
    width = static_cast<std::int32_t>(Read32(header + 18));
    // Negative heights are pictures stored top row first.
    height = std::llabs(static_cast<std::int32_t>(Read32(header + 22)));
    bitsPerPixel = Read16(header + 28);
    compression = Read32(header + 30);
  } else {
    return false;
  }
  if (!SideFits(width) || !SideFits(height) || !PlainDepth(bitsPerPixel)) return false;
  const bool runLength =
      (compression == kRle8 && bitsPerPixel == 8) || (compression == kRle4 && bitsPerPixel == 4);
  // The packed length cannot be worked out from the sides, so only the start of the pixels is
  // checked.
  if (runLength) return pixelOffset < fileSize;
  if (compression != kUncompressed && compression != kBitFields) return false;
  // Rows are padded to whole 32-bit words.
  const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32) * 4;
  // A 10 x 5 picture at 24 bits has rows of 32 bytes, so with its pixels at offset 54 the file
  // needs 214 bytes. The limit on the sides keeps the 64-bit product from overflowing.
  return static_cast<std::uint64_t>(pixelOffset) + rowBytes * static_cast<std::uint64_t>(height) <= fileSize;
}

}  // namespace thumbnail
