#pragma once

#include <windows.h>

#include "ControlWnd.h"
#include "Scoped.h"

namespace fw {

class CDialog;

// An owner-drawn push button that shows one of four bitmap resources named
// after its caption: caption + "U" normally, "D" while pressed, "F" with the
// keyboard focus, "X" when disabled.
class CBitmapButton : public CControlWnd {
 public:
  // Takes over control id of parent, loads the four pictures and sizes the
  // control to the normal one at the window's DPI, the pictures' pixels being
  // those of 96 DPI; false when the control or that picture is missing.
  bool AutoLoad(int id, const CDialog& parent);

  // The picture stretched over the control, smoothed where its size differs.
  void DrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  // The picture for an owner-draw state: pressed wins over focused, focused
  // over disabled.
  HBITMAP PictureFor(UINT state) const;

  SIZE pictureSize_{};

  ScopedBitmap up_;
  ScopedBitmap down_;
  ScopedBitmap focused_;
  ScopedBitmap disabled_;
};

}  // namespace fw
