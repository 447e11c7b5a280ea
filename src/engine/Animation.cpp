#include "Animation.h"

CAnimation::~CAnimation() { Unload(); }

int CAnimation::Load(const char* path) {
  const int read = pacer_.LoadFrames(path);
  if (read != engine_result::kDone) return read;
  return Prepare();
}

void CAnimation::Unload() {
  pacer_.Clear();
  Release();
}

int CAnimation::Prepare() {
  Release();
  // A size beyond the frame buffer's limits gets neither a bitmap nor a buffer.
  if (!pacer_.HasDrawableSize()) return engine_result::kFailed;
  if (Create(static_cast<int>(pacer_.Width()), static_cast<int>(pacer_.Height())) != engine_result::kDone)
    return engine_result::kFailed;
  return pacer_.AllocateFrameBuffer() ? engine_result::kDone : engine_result::kFailed;
}

void CAnimation::Release() {
  CSurface::Release();
  pacer_.ReleaseFrameBuffer();
}

void CAnimation::DrawNextFrame(HDC target, SIZE size) {
  if (!pacer_.ExpandNextFrame()) return;
  if (Bitmap() == nullptr) return;
  SetBitmapBits(Bitmap(), pacer_.FrameBufferBytes(), pacer_.FrameBuffer());
  if (MemoryDC() == nullptr) return;
  // Nearest-pixel sampling copies all four channels unchanged; the blending
  // modes would mix the premultiplied alpha with its neighbours.
  SetStretchBltMode(target, COLORONCOLOR);
  StretchBlt(target, 0, 0, size.cx, size.cy, MemoryDC(), 0, 0, static_cast<int>(pacer_.Width()),
             static_cast<int>(pacer_.Height()), SRCCOPY);
}
