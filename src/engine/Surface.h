#pragma once

#include <windows.h>

#include <optional>

#include "Scoped.h"

// A memory device context compatible with the screen, with one 32-bit bitmap
// selected into it. Owns both; Release() gives them back.
class CSurface {
 public:
  CSurface() = default;
  virtual ~CSurface() = default;
  CSurface(const CSurface&) = delete;
  CSurface& operator=(const CSurface&) = delete;

  // Releases what is held (through the virtual Release, so a derived class
  // lets go of its own buffers too), then makes a width x height bitmap of 1
  // plane and 32 bits per pixel in a new memory DC. 1 when made, else 0.
  [[nodiscard]] virtual int Create(int width, int height);
  // Safe to call when nothing is held.
  virtual void Release();

  // None while released.
  HDC MemoryDC() const { return memoryDC_.Get(); }
  HBITMAP Bitmap() const { return bitmap_.Get(); }

 private:
  // Destroyed from the last: the bitmap leaves the DC, the DC goes, then the
  // bitmap.
  fw::ScopedBitmap bitmap_;
  fw::ScopedMemoryDC memoryDC_;
  std::optional<fw::ScopedSelectObject> selection_;
};
