#include "PacerPlacement.h"

#include <cmath>

#include "ScaledArithmetic.h"

namespace pacer_placement {

float ClampScale(float scale) {
  if (scale < 0.1f) return 0.1f;
  if (scale >= 5.0f) return 5.0f;
  return scale;
}

Placement Place(Span area, uint32_t frameExtent, float scale, float percent) {
  const int64_t room = int64_t{area.high} - area.low;
  const double scaled = static_cast<double>(frameExtent) * scale;
  // A frame larger than the work area is squeezed into it.
  const int64_t extent = scaled < static_cast<double>(room) ? TruncateSaturating<int32_t>(scaled) : room;
  const int64_t centre =
      area.low + int64_t{TruncateSaturating<int32_t>(static_cast<double>(room) * percent * kHundredth)};
  int64_t origin = centre - (extent >> 1);
  if (origin < area.low)
    origin = area.low;
  else if (origin + extent > area.high)
    origin = area.high - extent;
  return {static_cast<int32_t>(origin), static_cast<int32_t>(extent)};
}

float PercentAt(Span area, int32_t origin, int32_t extent) {
  const int64_t centre = int64_t{origin} + (extent >> 1) - area.low;
  // The middle of the centre pixel: Place truncates, and the hundredth lies
  // just below 0.01, so the pixel's own left edge would come back one short.
  const double percent =
      (static_cast<double>(centre) + 0.5) * 100.0 / static_cast<double>(int64_t{area.high} - area.low);
  return static_cast<float>(percent);
}

int32_t BackBufferExtent(uint32_t frameExtent, float scale) {
  const float product = static_cast<float>(static_cast<double>(frameExtent) * scale);
  // The default rounding mode rounds halves to even.
  return TruncateSaturating<int32_t>(std::nearbyint(product));
}

}  // namespace pacer_placement
