#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Scoped.h"

// A 32-bit top-down DIB section in a memory DC, so that a test can read back
// exactly what was drawn, alpha included. It starts filled with fill.
class DibTarget {
 public:
  DibTarget(int width, int height, uint32_t fill)
      : width_(width),
        height_(height),
        dc_(CreateCompatibleDC(nullptr)),
        bitmap_(CreateTopDownDib(dc_.Get(), width, height, &bits_)),
        selected_(dc_.Get(), bitmap_.Get()) {
    Fill(fill);
  }

  HDC Dc() const { return dc_.Get(); }
  void Fill(uint32_t pixel) {
    GdiFlush();
    std::fill(bits_, bits_ + Count(), pixel);
  }
  std::vector<uint32_t> Pixels() const {
    GdiFlush();
    return {bits_, bits_ + Count()};
  }

 private:
  static HBITMAP CreateTopDownDib(HDC dc, int width, int height, uint32_t** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    *bits = static_cast<uint32_t*>(pixels);
    return bitmap;
  }
  size_t Count() const { return static_cast<size_t>(width_) * height_; }

  int width_;
  int height_;
  // Declared before the bitmap, whose creation sets it.
  uint32_t* bits_ = nullptr;
  fw::ScopedMemoryDC dc_;
  fw::ScopedBitmap bitmap_;
  // Put back before the bitmap is deleted and the DC with it.
  fw::ScopedSelectObject selected_;
};
