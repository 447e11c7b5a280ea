#include "PacerDesigns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A thin line just inside a shape's edge, which keeps a pale shape readable on
// a pale desktop.
template <typename Shape>
void Outline(Canvas& canvas, const Shape& shape, Colour colour, double thickness) {
  canvas.Fill([&](Point p) { return std::abs(shape(p) + thickness / 2.0) - thickness / 2.0; }, colour);
}

// A soft light around a shape that fades to nothing width units out.
template <typename Shape>
void Glow(Canvas& canvas, const Shape& shape, Colour colour, double width) {
  canvas.Fill([&](Point p) { return shape(p) - width; },
              [&](Point p) {
                const double fade = 1.0 - SmoothStep(0.0, width, shape(p));
                return WithAlpha(colour, colour.alpha * fade * fade);
              });
}

// The signed distance to the region below the curve y = curve(x), measured
// across the curve's slope so that the edge is as sharp on the flank of a
// crest as on its top.
template <typename Curve>
double BelowCurveDistance(const Curve& curve, Point p) {
  constexpr double kStep = 0.5;
  const double slope = (curve(p.x + kStep) - curve(p.x - kStep)) / (2.0 * kStep);
  return (curve(p.x) - p.y) / std::sqrt(1.0 + slope * slope);
}

// A capsule that fills its faint track from the left as the breath comes in.
void DrawLongBlueBar(Canvas& canvas, double breath) {
  constexpr double kLeft = 4.0;
  constexpr double kTop = 6.0;
  constexpr double kThickness = 28.0;
  constexpr double kFullLength = 392.0;
  constexpr double kMiddle = kTop + kThickness / 2.0;
  const auto capsule = [](double length) {
    return [length](Point p) {
      return RoundedBoxDistance(p, {kLeft + length / 2.0, kMiddle}, {length / 2.0, kThickness / 2.0},
                                kThickness / 2.0);
    };
  };

  const auto track = capsule(kFullLength);
  canvas.Fill(track, Rgb(0xDCE6F4, 0.42));
  Outline(canvas, track, Rgb(0x9AB2D6, 0.55), 1.2);

  const auto bar = capsule(Mix(kThickness, kFullLength, breath));
  canvas.Fill(bar, [](Point p) {
    const double depth = Clamp01((p.y - kTop) / kThickness);
    return depth < 0.35 ? Mix(Rgb(0xB9D6F7), Rgb(0x86B1EA), depth / 0.35)
                        : Mix(Rgb(0x86B1EA), Rgb(0x4F82CC), (depth - 0.35) / 0.65);
  });
  Outline(canvas, bar, Rgb(0x3E6DB3, 0.5), 1.0);
}

// A disc that swells to fill a faint ring, lit from the upper left.
void DrawTealCircle(Canvas& canvas, double breath) {
  constexpr Point kCentre{100.0, 100.0};
  constexpr double kRingRadius = 91.0;
  const double radius = Mix(34.0, 87.0, breath);
  const auto disc = [&](Point p) { return CircleDistance(p, kCentre, radius); };

  canvas.Fill([&](Point p) { return CircleDistance(p, kCentre, kRingRadius); }, Rgb(0xDDF1EC, 0.16));
  canvas.Fill([&](Point p) { return RingDistance(p, kCentre, kRingRadius, 1.6); }, Rgb(0x6DB5AA, 0.5));
  Glow(canvas, disc, Rgb(0x86D5C6, Mix(0.22, 0.38, breath)), 7.0);

  const Point light{kCentre.x - 0.35 * radius, kCentre.y - 0.4 * radius};
  canvas.Fill(disc, [&](Point p) {
    return Mix(Rgb(0xC8F1E7), Rgb(0x3C9C90), SmoothStep(0.0, 1.0, Length(p - light) / (1.55 * radius)));
  });
  Outline(canvas, disc, Rgb(0x2E877C, 0.45), 1.0);
}

// Water that rises in a rounded glass, its surface rolling as it climbs.
void DrawRisingWave(Canvas& canvas, double breath) {
  constexpr Point kCentre{160.0, 60.0};
  constexpr double kInset = 3.5;
  const auto glass = [=](Point p) { return RoundedBoxDistance(p, kCentre, {156.0, 56.0}, 26.0); };
  const auto inside = [=](Point p) {
    return RoundedBoxDistance(p, kCentre, {156.0 - kInset, 56.0 - kInset}, 26.0 - kInset);
  };

  canvas.Fill(glass, Rgb(0xE2EEF4, 0.36));
  Outline(canvas, glass, Rgb(0x8BB1C6, 0.6), 1.4);

  const double level = Mix(95.0, 32.0, breath);
  const double phase = kTwoPi * 0.75 * breath;
  const auto backSurface = [=](double x) {
    return level - 4.0 + 3.5 * std::sin(kTwoPi * x / 125.0 - 0.8 * phase + 1.0);
  };
  const auto frontSurface = [=](double x) {
    return level + 5.0 * std::sin(kTwoPi * x / 160.0 + phase) +
           1.2 * std::sin(kTwoPi * x / 71.0 - 1.3 * phase);
  };
  const auto backWater = [=](Point p) { return std::max(inside(p), BelowCurveDistance(backSurface, p)); };
  const auto frontWater = [=](Point p) { return std::max(inside(p), BelowCurveDistance(frontSurface, p)); };

  canvas.Fill(backWater, Rgb(0x9ED8E4, 0.55));
  canvas.Fill(frontWater, [=](Point p) {
    return Mix(Rgb(0x8AD2E0), Rgb(0x2F7EA8), SmoothStep(0.0, 1.0, (p.y - level) / 75.0));
  });
  const auto foam = [=](Point p) {
    return std::max(inside(p), std::abs(BelowCurveDistance(frontSurface, p) + 1.0) - 1.0);
  };
  canvas.Fill(foam, Rgb(0xEAF8FB, 0.6));
}

// Two rings of petals that open from a bud into a full bloom.
void DrawLilacFlower(Canvas& canvas, double breath) {
  constexpr Point kCentre{100.0, 100.0};
  constexpr int kPetals = 8;
  constexpr double kPetalRoot = 6.0;
  struct Layer {
    double angle;
    double reachOut, reachIn;  // tip distance from the centre, breath out and in
    double widthOut, widthIn;  // half width of a petal
    Colour base, tip;
  };
  const std::array<Layer, 2> layers{{
      {22.5, 50.0, 102.0, 11.0, 21.0, Rgb(0x9479C2, 0.88), Rgb(0xDCCBF0, 0.88)},
      {0.0, 42.0, 86.0, 10.0, 19.0, Rgb(0xB088CF, 0.92), Rgb(0xF3E2F7, 0.92)},
  }};
  const double twist = Radians(-12.0 * (1.0 - breath));

  for (const Layer& layer : layers) {
    const double reach = Mix(layer.reachOut, layer.reachIn, breath);
    const double halfWidth = Mix(layer.widthOut, layer.widthIn, breath);
    // Every petal grows from just beside the heart, under which the petals meet.
    const double halfLength = (reach - kPetalRoot) / 2.0;
    for (int i = 0; i < kPetals; ++i) {
      const double angle = Radians(layer.angle + 360.0 * i / kPetals) + twist;
      const auto petal = [=](Point p) {
        const Point local = Rotated(p - kCentre, -angle);
        return EllipseDistance({local.x - (reach - halfLength), local.y}, halfLength, halfWidth);
      };
      canvas.Fill(petal, [=](Point p) {
        return Mix(layer.base, layer.tip, SmoothStep(0.15, 1.0, Length(p - kCentre) / reach));
      });
      Outline(canvas, petal, Rgb(0x7A5FA6, 0.3), 0.9);
    }
  }

  const double heartRadius = Mix(10.0, 15.0, breath);
  const auto heart = [=](Point p) { return CircleDistance(p, kCentre, heartRadius); };
  Glow(canvas, heart, Rgb(0xFFF0C8, 0.5), 5.0);
  canvas.Fill(heart, [=](Point p) {
    return Mix(Rgb(0xFDEBB5), Rgb(0xDFA64F), SmoothStep(0.0, 1.0, Length(p - kCentre) / heartRadius));
  });
}

// A warm orb whose rings of light widen and brighten with the breath.
void DrawAmberRings(Canvas& canvas, double breath) {
  constexpr Point kCentre{100.0, 100.0};
  constexpr std::array<double, 3> kRadiusOut{34.0, 46.0, 58.0};
  constexpr std::array<double, 3> kRadiusIn{50.0, 69.0, 88.0};

  for (std::size_t i = 0; i < kRadiusOut.size(); ++i) {
    const double radius = Mix(kRadiusOut[i], kRadiusIn[i], breath);
    const double thickness = Mix(2.0, 3.4, breath);
    const double strength = Mix(0.4, 0.85, breath) * (1.0 - 0.18 * static_cast<double>(i));
    const auto ring = [=](Point p) { return RingDistance(p, kCentre, radius, thickness); };
    Glow(canvas, ring, Rgb(0xF8C98C, 0.45 * strength), 5.0);
    canvas.Fill(ring, Rgb(0xF0A95E, strength));
  }

  const double orbRadius = Mix(20.0, 29.0, breath);
  const auto orb = [=](Point p) { return CircleDistance(p, kCentre, orbRadius); };
  Glow(canvas, orb, Rgb(0xFAD39C, Mix(0.3, 0.5, breath)), Mix(9.0, 14.0, breath));
  const Point light{kCentre.x - 0.3 * orbRadius, kCentre.y - 0.35 * orbRadius};
  canvas.Fill(orb, [=](Point p) {
    return Mix(Rgb(0xFFF4DC), Rgb(0xEE9F52), SmoothStep(0.0, 1.0, Length(p - light) / (1.5 * orbRadius)));
  });
}

constexpr std::array<PacerDesign, 5> kDesigns{{
    {"long blue bar", 400, 40, 60, DrawLongBlueBar},
    {"teal circle", 200, 200, 45, DrawTealCircle},
    {"rising wave", 320, 120, 50, DrawRisingWave},
    {"lilac flower", 200, 200, 50, DrawLilacFlower},
    {"amber rings", 200, 200, 40, DrawAmberRings},
}};

}  // namespace

std::span<const PacerDesign> PacerDesigns() { return kDesigns; }

const PacerDesign* FindPacerDesign(std::string_view name) {
  const auto found = std::find_if(kDesigns.begin(), kDesigns.end(),
                                  [name](const PacerDesign& design) { return design.name == name; });
  return found == kDesigns.end() ? nullptr : &*found;
}
