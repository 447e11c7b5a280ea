/*
 * Paints the Close button in a chosen state as a palette picture. LookOf turns the state into
 * palette slots, an edge width and a shift; DepthInside then decides for each pixel whether it is
 * background, edge or fill. The word is stamped last, over the finished button, from the letter
 * patterns in kWord.
 */
#include "CloseFaces.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 75;
constexpr int kHeight = 23;
constexpr int kCornerRadius = 5;

// Palette slots.
enum : std::uint8_t { kWhite, kDeepTeal, kTeal, kPaleTeal, kGrey, kLightGrey };

// The order must follow the slot enum above, since pixels store only slot numbers. The ten entries
// not listed are zero, which is black.
constexpr std::array<Rgb24, 16> kPalette = {
    {{255, 255, 255}, {20, 88, 104}, {30, 132, 152}, {220, 241, 238}, {150, 150, 150}, {228, 228, 228}}};

// The letters of "Close", five rows of x-height under two of ascender.
struct Glyph {
  int width;
  const char* rows[7];
};
constexpr Glyph kWord[] = {
    {5, {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {3, {"##.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {5, {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {5, {".....", ".....", ".####", "#....", ".###.", "....#", "####."}},
    {5, {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
};
constexpr int kGlyphHeight = 7;

struct Look {
  std::uint8_t fill;
  std::uint8_t edge;
  std::uint8_t ink;
  int edgeWidth;
  int shift;
};

Look LookOf(CloseFace face) {
  switch (face) {
    case CloseFace::kDown:
      return {kTeal, kDeepTeal, kWhite, 1, 1};
    case CloseFace::kFocused:
      return {kPaleTeal, kDeepTeal, kDeepTeal, 2, 0};
    case CloseFace::kDisabled:
      return {kLightGrey, kGrey, kGrey, 1, 0};
    case CloseFace::kUp:
    default:
      return {kPaleTeal, kTeal, kDeepTeal, 1, 0};
  }
}

// How far (x, y) lies inside the button's rounded outline, in whole pixels:
// 0 outside, 1 on the outermost ring.
int DepthInside(int x, int y) {
  // dx and dy are both positive only in the four corner squares. Pixel (0, 0) gives 5 and 5, a
  // distance of about 7.07, and so lies outside; (2, 1) gives 3 and 4, a distance of 5, and lands
  // on the outermost ring.
  const int dx = std::max(kCornerRadius - x, x - (kWidth - 1 - kCornerRadius));
  const int dy = std::max(kCornerRadius - y, y - (kHeight - 1 - kCornerRadius));
  if (dx > 0 && dy > 0) {
    // In a corner: depth from the corner circle.
    const double distance = std::sqrt(double(dx * dx + dy * dy));
    const double depth = kCornerRadius + 0.5 - distance;
    return depth <= 0.0 ? 0 : 1 + static_cast<int>(depth);
  }
  return 1 + std::min(std::min(x, kWidth - 1 - x), std::min(y, kHeight - 1 - y));
}

int WordWidth() {
  int width = 0;
  // Each letter is drawn one pixel wider, for weight, and one apart.
  for (const Glyph& glyph : kWord) width += glyph.width + 2;
  // The last letter needs no gap after it: 23 columns of pattern plus 2 for each of five letters,
  // less 1, make 32.
  return width - 1;
}

}  // namespace

IndexedPicture DrawCloseFace(CloseFace face) {
  const Look look = LookOf(face);
  // Everything starts white, so the pixels skipped outside the rounded outline stay white.
  IndexedPicture picture{kWidth, kHeight, kPalette,
                         std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight, kWhite)};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int depth = DepthInside(x, y);
      if (depth == 0) continue;
      picture.At(x, y) = depth <= look.edgeWidth ? look.edge : look.fill;
    }
  }
  // The word starts at column 21 and row 8; the pressed face moves it one pixel right and down.
  int left = (kWidth - WordWidth()) / 2 + look.shift;
  const int top = (kHeight - kGlyphHeight) / 2 + look.shift;
  for (const Glyph& glyph : kWord) {
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int column = 0; column < glyph.width; ++column)
        if (glyph.rows[row][column] == '#') {
          picture.At(left + column, top + row) = look.ink;
          picture.At(left + column + 1, top + row) = look.ink;
        }
    left += glyph.width + 2;
  }
  return picture;
}
