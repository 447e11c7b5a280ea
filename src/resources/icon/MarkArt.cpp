/*
 * Draws the mark from formulas, so it can be made at any positive size. DrawHalcyraMark takes 64
 * samples in each pixel and asks MarkColourAt for the colour at each point. The samples that hit
 * the disc give the pixel its colour, and their share of the 64 gives its alpha.
 */
#include "MarkArt.h"

#include <cmath>
#include <numbers>

#include "ArtColour.h"

namespace {

constexpr Colour kTop{118.0, 216.0, 206.0};
constexpr Colour kBottom{30.0, 132.0, 152.0};
constexpr Colour kRim{20.0, 88.0, 104.0};
constexpr Colour kWave{244.0, 252.0, 250.0};

// Shapes in units of the image's side, so both sizes show the same mark.
constexpr double kDiscRadius = 0.47;
constexpr double kWaveAmplitude = 0.08;
constexpr double kWaveHalfThickness = 0.065;
constexpr int kSamplesPerAxis = 8;

// The colour of the mark at (x, y), or false outside the disc.
bool MarkColourAt(double x, double y, double rimWidth, Colour& colour) {
  const double distance = std::hypot(x - 0.5, y - 0.5);
  if (distance > kDiscRadius) return false;
  // One full sine period spans the disc. As y grows downward, the wave dips to 0.58 on the left
  // and rises to 0.42 on the right.
  const double waveY =
      0.5 - kWaveAmplitude * std::sin(2.0 * std::numbers::pi * (x - 0.5) / (2.0 * kDiscRadius));
  // The rim is tested first, so the wave ends at it instead of cutting through.
  if (distance > kDiscRadius - rimWidth)
    colour = kRim;
  else if (std::fabs(y - waveY) < kWaveHalfThickness)
    colour = kWave;
  else
    colour = Mix(kTop, kBottom, (y - (0.5 - kDiscRadius)) / (2.0 * kDiscRadius));
  return true;
}

std::uint8_t ToChannel(double value) {
  return static_cast<std::uint8_t>(std::lround(std::fmin(255.0, value)));
}

}  // namespace

SquareImage DrawHalcyraMark(int size) {
  SquareImage image{size, std::vector<Rgba>(static_cast<size_t>(size) * size)};
  // One pixel of rim at every size.
  const double rimWidth = 1.0 / size;
  constexpr int kSamples = kSamplesPerAxis * kSamplesPerAxis;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      Colour sum{0.0, 0.0, 0.0};
      int covered = 0;
      for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
          const double x = (column + (sx + 0.5) / kSamplesPerAxis) / size;
          const double y = (row + (sy + 0.5) / kSamplesPerAxis) / size;
          Colour sample{};
          if (!MarkColourAt(x, y, rimWidth, sample)) continue;
          sum = {sum.red + sample.red, sum.green + sample.green, sum.blue + sample.blue};
          ++covered;
        }
      }
      // Pixels without a hit stay fully transparent, and the division below is spared a zero.
      if (covered == 0) continue;
      Rgba& pixel = image.pixels[static_cast<size_t>(row) * size + column];
      // Colour is averaged over the hits alone, so edge pixels fade without darkening: 16 hits of
      // 64 keep the full colour with alpha 64.
      pixel = {ToChannel(sum.red / covered), ToChannel(sum.green / covered), ToChannel(sum.blue / covered),
               ToChannel(255.0 * covered / kSamples)};
    }
  }
  return image;
}
