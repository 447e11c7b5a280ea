/*
 * Composes the two full-colour panel pictures by painting layers over an opaque background.
 * Colours are mixed as fractions and rounded back to bytes by ToPixel whenever a pixel is stored.
 * In both pictures the halo goes on before the mark, because Halo blends over whatever is already
 * there and would otherwise wash the mark out.
 */
#include "PanelArt.h"

#include <cmath>
#include <numbers>

#include "ArtColour.h"
#include "MarkArt.h"

namespace {

constexpr Colour kWhite{255.0, 255.0, 255.0};
constexpr Colour kMist{226.0, 243.0, 240.0};
// The mark's own teals, lighter to deeper, for the waves.
constexpr Colour kWaveColours[] = {{118.0, 216.0, 206.0}, {72.0, 176.0, 178.0}, {30.0, 132.0, 152.0}};

constexpr int kBannerWidth = 437;
constexpr int kBannerHeight = 150;
constexpr int kMarkSize = 60;

std::uint8_t Channel(double value) {
  // Clamping comes before the cast, which would wrap a value outside 0 to 255.
  return static_cast<std::uint8_t>(std::lround(std::fmax(0.0, std::fmin(255.0, value))));
}

Rgb24 ToPixel(const Colour& colour) {
  return {Channel(colour.red), Channel(colour.green), Channel(colour.blue)};
}

Colour FromPixel(const Rgb24& pixel) { return {double(pixel.red), double(pixel.green), double(pixel.blue)}; }

// Eases from 0 to 1 with a flat start and end, and holds those values outside the range. A quarter
// of the way gives about 0.16, half gives 0.5. The two bounds must differ, or the division fails.
double SmoothStep(double from, double to, double value) {
  const double t = std::fmax(0.0, std::fmin(1.0, (value - from) / (to - from)));
  return t * t * (3.0 - 2.0 * t);
}

// Lays the mark over the picture with its top-left corner at (left, top).
void PlaceMark(Picture& picture, int left, int top, int size) {
  // Nothing is clipped here, so the caller must choose a position where the whole mark fits inside
  // the picture.
  const SquareImage mark = DrawHalcyraMark(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Rgba& source = mark.pixels[static_cast<std::size_t>(y) * size + x];
      if (source.alpha == 0) continue;
      Rgb24& target = picture.At(left + x, top + y);
      const Colour over{double(source.red), double(source.green), double(source.blue)};
      target = ToPixel(Mix(FromPixel(target), over, source.alpha / 255.0));
    }
  }
}

// A soft glow around a point, strength at the centre and nothing radius out.
void Halo(Picture& picture, double centreX, double centreY, double radius, const Colour& colour,
          double strength) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Adding 0.5 measures from the pixel's centre. The loops cover only the picture, so a halo
      // may reach past its edges.
      const double distance = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY);
      const double share = strength * (1.0 - SmoothStep(0.0, radius, distance));
      if (share <= 0.0) continue;
      picture.At(x, y) = ToPixel(Mix(FromPixel(picture.At(x, y)), colour, share));
    }
  }
}

}  // namespace

Picture DrawOptionsBanner() {
  Picture banner{kBannerWidth, kBannerHeight, std::vector<Rgb24>(std::size_t{kBannerWidth} * kBannerHeight)};
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  for (int y = 0; y < kBannerHeight; ++y) {
    // Mist at the top, white at the bottom edge, where the panel goes on.
    const Colour sky = Mix(kMist, kWhite, SmoothStep(0.0, kBannerHeight, y));
    for (int x = 0; x < kBannerWidth; ++x) {
      Colour colour = sky;
      for (int wave = 0; wave < 3; ++wave) {
        // The crests rest at rows 62, 80 and 98, and the two sines move each by at most 10 rows.
        // That keeps them above the bottom edge at 150, which the fade below relies on.
        const double crest = 62.0 + wave * 18.0 +
                             7.0 * std::sin(kTwoPi * (x / (300.0 - wave * 40.0)) + wave * 1.7) +
                             3.0 * std::sin(kTwoPi * (x / 97.0) + wave);
        // Antialiased edge, then a fade toward the bottom.
        const double under = SmoothStep(crest - 0.8, crest + 0.8, y + 0.5);
        const double fade = 1.0 - SmoothStep(crest, double(kBannerHeight), y);
        // Later waves are mixed over earlier ones and more strongly: at most 0.22, 0.34 and 0.46.
        colour = Mix(colour, kWaveColours[wave], under * (0.22 + 0.12 * wave) * fade);
      }
      banner.At(x, y) = ToPixel(colour);
    }
  }
  constexpr int kMarkLeft = 30;
  constexpr int kMarkTop = 22;
  Halo(banner, kMarkLeft + kMarkSize / 2.0, kMarkTop + kMarkSize / 2.0, kMarkSize * 0.9, kWhite, 0.8);
  PlaceMark(banner, kMarkLeft, kMarkTop, kMarkSize);
  return banner;
}

Picture DrawGreetingMark() {
  constexpr int kSide = 60;
  constexpr int kMark = 50;
  Picture picture{kSide, kSide, std::vector<Rgb24>(std::size_t{kSide} * kSide, ToPixel(kWhite))};
  Halo(picture, kSide / 2.0, kSide / 2.0, kSide / 2.0, kMist, 1.0);
  // Centring leaves a margin of 5 pixels on each side.
  PlaceMark(picture, (kSide - kMark) / 2, (kSide - kMark) / 2, kMark);
  return picture;
}
