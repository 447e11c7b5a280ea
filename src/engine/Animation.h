#pragma once

#include <windows.h>

#include <cstdint>

#include "FrameChanges.h"
#include "PacerAnimation.h"
#include "Surface.h"

// One loaded pacer. Its surface holds the current frame at file size; each
// DrawNextFrame steps the ping-pong position, expands the frame it selects and
// stretches it onto the target. It keeps the frame it drew last, so that a
// target that still shows it needs only the pixels the next frame changes.
class CAnimation : public CSurface {
 public:
  CAnimation() = default;
  ~CAnimation() override;

  // 1 loaded; 0 the surface or the frame buffer was not made; 4 not a pacer
  // file; 3000 the file did not open. Frames from an earlier load are kept, so
  // a caller loading another file calls Unload() first.
  int Load(const char* path);
  // Drops frames, size and buffers; the object is empty again.
  void Unload();
  // Remakes the surface and the frame buffer for the current size; 1 or 0.
  [[nodiscard]] virtual int Prepare();
  // The surface's release, then the frame buffer's and the last frame's.
  void Release() override;

  // Steps the frame position and draws the frame it selects onto target,
  // stretched to size. With no frame buffer nothing changes.
  void DrawNextFrame(HDC target, SIZE size);
  // As DrawNextFrame onto a target that shows the frame drawn last at the same
  // size, drawing only the pixels that can differ from it; answers them, empty
  // when the frame is the same (or none was drawn). It leaves target without a
  // clip region.
  RECT DrawNextFrameChanges(HDC target, SIZE size);
  // Draws the frame drawn last onto target again, stretched to size; the
  // frame position does not step.
  void DrawFrameAgain(HDC target, SIZE size);

  uint32_t Width() const { return pacer_.Width(); }
  uint32_t Height() const { return pacer_.Height(); }
  uint32_t FrameCount() const { return pacer_.FrameCount(); }
  int FramePosition() const { return pacer_.FramePosition(); }
  void SetFramePosition(int position) { pacer_.SetFramePosition(position); }

 private:
  // The expanded frame onto this surface, and the surface stretched onto
  // target; false, and nothing drawn, without a surface.
  bool Upload();
  void StretchOnto(HDC target, SIZE size);

  CPacerAnimation pacer_;
  CLastFrame lastFrame_;
};
