#pragma once

#include <cstdint>
#include <string>

// Where the pacer window goes: its size is the frame size times a scale, cut
// to the work area, and its centre sits at a percentage of the work area,
// moved inside it when the window would stick out. One axis at a time, so the
// same rules serve the width and the height.
namespace pacer_placement {

// Where the pacer window's centre sits: in percent of the work area of one
// display, and which display that is, by its device name. An empty name is
// the primary display.
struct PacerPlace {
  float xPercent = 0.0f;
  float yPercent = 0.0f;
  std::string display;

  bool operator==(const PacerPlace&) const = default;
};

// One axis of the work area: screen pixels from low up to, not including, high.
struct Span {
  int32_t low;
  int32_t high;
};

// The window's leading edge (left or top) and its extent along one axis.
struct Placement {
  int32_t origin;
  int32_t extent;
};

// The scale factors the window accepts: below 0.1 gives 0.1, 5.0 or more 5.0.
float ClampScale(float scale);

// The window along one axis of area for a frame of frameExtent pixels.
Placement Place(Span area, uint32_t frameExtent, float scale, float percent);

// The percentage of area at which the window with this origin and extent has
// its centre: the inverse of Place, so a window dropped inside the work area
// stays exactly where it was dropped. It may lie outside 0 to 100.
float PercentAt(Span area, int32_t origin, int32_t extent);

// The back buffer's extent for a frame of frameExtent pixels: the product in
// single precision, rounded to the nearest whole number, halves to even.
int32_t BackBufferExtent(uint32_t frameExtent, float scale);

}  // namespace pacer_placement
