#pragma once

#include <cstdint>

// Pixels from left, top up to, not including, right, bottom.
struct PixelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool IsEmpty() const { return left >= right || top >= bottom; }
  bool operator==(const PixelRect&) const = default;
};

// Which pixels one frame changes from another, and where a nearest-pixel
// stretch of the frame puts them.
namespace frame_changes {

// The bounding rectangle of the pixels in which two frames of width x height,
// rows top to bottom, differ; empty when they are equal.
PixelRect ChangedBounds(const uint32_t* frame, const uint32_t* before, uint32_t width, uint32_t height);

// The pixels of a sourceWidth x sourceHeight frame stretched to targetWidth x
// targetHeight that can show the frame's pixels in changed: every target pixel
// that the edges of those source pixels, carried across, touch. A
// nearest-pixel stretch fills each target pixel from a source pixel it
// touches, whichever it picks.
PixelRect StretchedRect(const PixelRect& changed, uint32_t sourceWidth, uint32_t sourceHeight,
                        int32_t targetWidth, int32_t targetHeight);

}  // namespace frame_changes

// A copy of the frame drawn last, which tells the pixels the next one changes.
class CLastFrame {
 public:
  CLastFrame() = default;
  ~CLastFrame();
  CLastFrame(const CLastFrame&) = delete;
  CLastFrame& operator=(const CLastFrame&) = delete;

  // A zero-filled copy of width x height pixels in place of the one held;
  // false when it cannot be had (each frame then counts as changed whole).
  bool Allocate(uint32_t width, uint32_t height);
  void Release();

  // Takes frame as the one drawn last.
  void Keep(const uint32_t* frame);
  // The bounding rectangle of the pixels in which frame differs from the one
  // drawn last, then keeps it.
  PixelRect Take(const uint32_t* frame);

 private:
  uint32_t* pixels_ = nullptr;
  uint32_t width_ = 0;
  uint32_t height_ = 0;
};
