#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the thumbnail list makes of a thumbnail file: a file
// "thumb" + one character + a pacer's base name + ".bmp" stands for that
// pacer, and its row shows the picture on the left and the name on the right.
namespace thumbnail {

// Rows are this many pixels high; the picture is centred in a cell of
// kPictureCellWidth x kRowHeight starting kPictureInset pixels in.
inline constexpr int kRowHeight = 36;
inline constexpr int kPictureCellWidth = 204;
inline constexpr int kPictureInset = 3;
inline constexpr int kPictureTopInset = 2;
// The selection highlight starts here and leaves the picture on the window colour.
inline constexpr int kHighlightLeft = 209;
inline constexpr int kNameLeft = 210;
inline constexpr int kNameTop = 12;

// The name a row shows: the file name without its first six characters and
// its last four.
std::string RowName(const std::string& thumbnailPath);

struct PacerChoice {
  std::string pacerPath;
  std::string iniPath;
};
// The pacer file and settings file a thumbnail stands for: the same folder
// and base name, extensions "aad" and "ini".
PacerChoice ChoiceFor(const std::string& thumbnailPath);

struct Point {
  int x = 0;
  int y = 0;
};
// Where a picture's top-left corner lands in a row at (left, top): centred in
// its cell, so a picture larger than the cell starts left of or above it.
Point PictureOrigin(int left, int top, int pictureWidth, int pictureHeight);

// The most pixels of a thumbnail that are drawn from its top-left corner.
inline constexpr int kDrawnWidth = kPictureCellWidth;
inline constexpr int kDrawnHeight = kRowHeight;

// The largest side a thumbnail may claim: a bigger one is not loaded, so a
// damaged or hostile file cannot make the list reserve memory for it.
inline constexpr std::int32_t kLargestSide = 4096;
// The bytes of a bitmap file that FileLooksLoadable reads: the file header
// and the start of the information header.
inline constexpr std::size_t kHeaderBytes = 54;

// Whether a bitmap file with this header and total size is worth handing to
// the platform's loader: a bitmap signature, a known header, a plain colour
// depth and compression, sides no larger than kLargestSide, and, for
// uncompressed pixels, a file long enough to hold them all.
[[nodiscard]] bool FileLooksLoadable(const unsigned char* header, std::size_t headerSize,
                                     std::uint64_t fileSize);

}  // namespace thumbnail
