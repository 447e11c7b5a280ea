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
  if (!pacer_.AllocateFrameBuffer()) return engine_result::kFailed;
  // Without the copy every frame counts as changed whole.
  static_cast<void>(lastFrame_.Allocate(pacer_.Width(), pacer_.Height()));
  return engine_result::kDone;
}

void CAnimation::Release() {
  CSurface::Release();
  pacer_.ReleaseFrameBuffer();
  lastFrame_.Release();
}

void CAnimation::DrawNextFrame(HDC target, SIZE size) {
  if (!pacer_.ExpandNextFrame()) return;
  lastFrame_.Keep(pacer_.FrameBuffer());
  if (Upload()) StretchOnto(target, size);
}

RECT CAnimation::DrawNextFrameChanges(HDC target, SIZE size) {
  if (!pacer_.ExpandNextFrame()) return {};
  const PixelRect changed = lastFrame_.Take(pacer_.FrameBuffer());
  if (changed.IsEmpty() || !Upload()) return {};
  const PixelRect onTarget =
      frame_changes::StretchedRect(changed, pacer_.Width(), pacer_.Height(), size.cx, size.cy);
  // The whole frame is stretched as always, clipped to the changed part, so
  // that every target pixel comes from the same source pixel as in a whole
  // draw, whatever rule the stretch picks its source pixels by.
  IntersectClipRect(target, onTarget.left, onTarget.top, onTarget.right, onTarget.bottom);
  StretchOnto(target, size);
  SelectClipRgn(target, nullptr);
  return {onTarget.left, onTarget.top, onTarget.right, onTarget.bottom};
}

void CAnimation::DrawFrameAgain(HDC target, SIZE size) {
  // The surface still holds the frame drawn last.
  if (MemoryDC() != nullptr) StretchOnto(target, size);
}

bool CAnimation::Upload() {
  if (Bitmap() == nullptr) return false;
  SetBitmapBits(Bitmap(), pacer_.FrameBufferBytes(), pacer_.FrameBuffer());
  return MemoryDC() != nullptr;
}

void CAnimation::StretchOnto(HDC target, SIZE size) {
  // Nearest-pixel sampling copies all four channels unchanged; the blending
  // modes would mix the premultiplied alpha with its neighbours.
  SetStretchBltMode(target, COLORONCOLOR);
  StretchBlt(target, 0, 0, size.cx, size.cy, MemoryDC(), 0, 0, static_cast<int>(pacer_.Width()),
             static_cast<int>(pacer_.Height()), SRCCOPY);
}
