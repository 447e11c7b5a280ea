#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the thumbnail list makes of a thumbnail file: a file
// "thumb" + one character + a pacer's base name + ".bmp" stands for that
// pacer, and its row shows the picture on the left and the name on the right.
namespace thumbnail {

// The dots per inch at which a row has the lengths of RowLayout's defaults.
inline constexpr int kBaseDpi = 96;

// A row's lengths in pixels. The picture is centred in a cell of
// pictureCellWidth x rowHeight starting pictureInset pixels in; the selection
// highlight starts at highlightLeft and leaves the picture on the window
// colour.
struct RowLayout {
  int rowHeight = 36;
  int pictureCellWidth = 204;
  int pictureInset = 3;
  int pictureTopInset = 2;
  int highlightLeft = 209;
  int nameLeft = 210;
  int nameTop = 12;
};

// The row at a window's dots per inch: every length times dpi / 96, rounded
// to the nearest pixel, so at 96 exactly the defaults.
[[nodiscard]] RowLayout LayoutAt(int dpi);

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

// Whether Change Shape lists the thumbnail file of that name in folder: only
// when the pacer it stands for lies in that same folder under a plain file
// name (IsPlainFileName), so that choosing it can open no device and write no
// settings file elsewhere. "thumb_COM1.bmp" stands for a device, and
// "thumb.bmp", whose name has no extension of its own, for a path built from
// the folder's name.
[[nodiscard]] bool IsListed(const std::string& folder, const std::string& thumbnailFileName);

struct Point {
  int x = 0;
  int y = 0;
};
// Where a picture's top-left corner lands in a row at (left, top): centred in
// its cell, so a picture larger than the cell starts left of or above it. A
// picture keeps its own pixels at every DPI; at most its cell's size of them
// is drawn from its top-left corner.
Point PictureOrigin(const RowLayout& layout, int left, int top, int pictureWidth, int pictureHeight);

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
