#pragma once

// Plane geometry for drawing pacers: points and signed distances.
// A signed distance is negative inside a shape, zero on its edge and grows
// outward, in the units of the design (one unit is one pixel of a frame).

#include <algorithm>
#include <cmath>
#include <numbers>

struct Point {
  double x;
  double y;
};

inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline double Length(Point p) { return std::hypot(p.x, p.y); }

inline Point Rotated(Point p, double radians) {
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

inline double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
inline double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
inline double Mix(double from, double to, double t) { return from + (to - from) * t; }

inline double SmoothStep(double edge0, double edge1, double x) {
  const double t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0 - 2.0 * t);
}

inline double CircleDistance(Point p, Point centre, double radius) { return Length(p - centre) - radius; }

inline double RingDistance(Point p, Point centre, double radius, double thickness) {
  return std::abs(Length(p - centre) - radius) - thickness / 2.0;
}

// A box of the given half size whose corners are rounded by cornerRadius;
// with cornerRadius equal to the smaller half size it is a capsule.
inline double RoundedBoxDistance(Point p, Point centre, Point halfSize, double cornerRadius) {
  const double qx = std::abs(p.x - centre.x) - halfSize.x + cornerRadius;
  const double qy = std::abs(p.y - centre.y) - halfSize.y + cornerRadius;
  const double outside = Length({std::max(qx, 0.0), std::max(qy, 0.0)});
  return outside + std::min(std::max(qx, qy), 0.0) - cornerRadius;
}

// An axis-aligned ellipse about the origin. The distance is a first-order
// estimate, exact on the edge, which is all that edge coverage needs.
inline double EllipseDistance(Point p, double radiusX, double radiusY) {
  const double k0 = Length({p.x / radiusX, p.y / radiusY});
  const double k1 = Length({p.x / (radiusX * radiusX), p.y / (radiusY * radiusY)});
  if (k1 == 0.0) return -std::min(radiusX, radiusY);
  return k0 * (k0 - 1.0) / k1;
}
