#include "FrameChanges.h"

#include <algorithm>
#include <cstring>

#include "EngineUtil.h"

namespace frame_changes {
namespace {

bool RowsDiffer(const uint32_t* frame, const uint32_t* before, uint32_t width, uint32_t row) {
  const size_t start = size_t{row} * width;
  return std::memcmp(frame + start, before + start, size_t{width} * sizeof *frame) != 0;
}

struct Span {
  int32_t low;
  int32_t high;
};

// Source pixels low up to high reach from low x target / source to high x
// target / source on the target: the target pixels they touch run from the
// floor of the one to the ceiling of the other.
Span StretchedSpan(int32_t low, int32_t high, uint32_t source, int32_t target) {
  if (source == 0 || target <= 0) return {0, 0};
  const int64_t first = int64_t{low} * target / source;
  const int64_t end = (int64_t{high} * target + source - 1) / source;
  return {static_cast<int32_t>(std::clamp<int64_t>(first, 0, target)),
          static_cast<int32_t>(std::clamp<int64_t>(end, 0, target))};
}

}  // namespace

PixelRect ChangedBounds(const uint32_t* frame, const uint32_t* before, uint32_t width, uint32_t height) {
  uint32_t top = 0;
  while (top < height && !RowsDiffer(frame, before, width, top)) ++top;
  if (top == height) return {};
  uint32_t bottom = height;
  while (!RowsDiffer(frame, before, width, bottom - 1)) --bottom;
  // Each row narrows in from both ends only as far as the bounds found so far.
  uint32_t left = width;
  uint32_t right = 0;
  for (uint32_t row = top; row < bottom; ++row) {
    const uint32_t* now = frame + size_t{row} * width;
    const uint32_t* was = before + size_t{row} * width;
    uint32_t x = 0;
    while (x < left && now[x] == was[x]) ++x;
    left = x;
    uint32_t end = width;
    while (end > right && end > left && now[end - 1] == was[end - 1]) --end;
    right = std::max(right, end);
  }
  return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
          static_cast<int32_t>(bottom)};
}

PixelRect StretchedRect(const PixelRect& changed, uint32_t sourceWidth, uint32_t sourceHeight,
                        int32_t targetWidth, int32_t targetHeight) {
  if (changed.IsEmpty()) return {};
  const Span across = StretchedSpan(changed.left, changed.right, sourceWidth, targetWidth);
  const Span down = StretchedSpan(changed.top, changed.bottom, sourceHeight, targetHeight);
  return {across.low, down.low, across.high, down.high};
}

}  // namespace frame_changes

CLastFrame::~CLastFrame() { Release(); }

bool CLastFrame::Allocate(uint32_t width, uint32_t height) {
  Release();
  // Sides beyond the signed numbers a rectangle holds are not drawn anyway.
  if (width > INT32_MAX || height > INT32_MAX) return false;
  // The size is kept without the copy too: Take then answers the whole frame.
  width_ = width;
  height_ = height;
  const uint64_t bytes = uint64_t{width} * height * sizeof *pixels_;
  if (bytes > SIZE_MAX) return false;
  pixels_ = static_cast<uint32_t*>(EngineAlloc(static_cast<size_t>(bytes)));
  return pixels_ != nullptr;
}

void CLastFrame::Release() {
  EngineFree(pixels_);
  pixels_ = nullptr;
  width_ = 0;
  height_ = 0;
}

void CLastFrame::Keep(const uint32_t* frame) {
  if (pixels_ != nullptr) std::memcpy(pixels_, frame, size_t{width_} * height_ * sizeof *pixels_);
}

PixelRect CLastFrame::Take(const uint32_t* frame) {
  if (pixels_ == nullptr) return {0, 0, static_cast<int32_t>(width_), static_cast<int32_t>(height_)};
  const PixelRect changed = frame_changes::ChangedBounds(frame, pixels_, width_, height_);
  // Only the rows in which something changed differ from the copy.
  if (!changed.IsEmpty()) {
    const size_t start = size_t{static_cast<uint32_t>(changed.top)} * width_;
    const size_t rows = static_cast<size_t>(changed.bottom - changed.top);
    std::memcpy(pixels_ + start, frame + start, rows * width_ * sizeof *pixels_);
  }
  return changed;
}
