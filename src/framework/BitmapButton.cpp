/*
 * Draws a push button from bitmaps found by its caption. AutoLoad comes first: it attaches the
 * control, loads the pictures and records the normal one's size, which DrawItem then takes as the
 * source size for whichever picture PictureFor picks.
 */
#include "BitmapButton.h"

#include <string>

#include "Dialog.h"
#include "Dpi.h"

namespace fw {

namespace {

HBITMAP LoadNamedBitmap(const std::string& name) {
  return static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, 0));
}

}  // namespace

bool CBitmapButton::AutoLoad(int id, const CDialog& parent) {
  const HWND control = parent.Item(id);
  if (!Attach(control)) return false;
  // Room for 63 characters and the terminator; a longer caption is cut, and the cut text names the
  // bitmaps.
  char caption[64] = {};
  GetWindowTextA(control, caption, sizeof caption);
  const std::string name = caption;
  up_.Reset(LoadNamedBitmap(name + "U"));
  down_.Reset(LoadNamedBitmap(name + "D"));
  focused_.Reset(LoadNamedBitmap(name + "F"));
  disabled_.Reset(LoadNamedBitmap(name + "X"));
  BITMAP picture{};
  // Only the normal picture is required; PictureFor falls back to it when another did not load.
  if (!up_ || GetObjectA(up_.Get(), sizeof picture, &picture) == 0) return false;
  pictureSize_ = {picture.bmWidth, picture.bmHeight};
  SetWindowPos(control, nullptr, 0, 0, ScaleForWindow(control, picture.bmWidth),
               ScaleForWindow(control, picture.bmHeight), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

HBITMAP CBitmapButton::PictureFor(UINT state) const {
  if ((state & ODS_SELECTED) != 0 && down_) return down_.Get();
  if ((state & ODS_FOCUS) != 0 && focused_) return focused_.Get();
  if ((state & ODS_DISABLED) != 0 && disabled_) return disabled_.Get();
  return up_.Get();
}

void CBitmapButton::DrawItem(const DRAWITEMSTRUCT& item) {
  const HBITMAP picture = PictureFor(item.itemState);
  if (picture == nullptr) return;
  const ScopedMemoryDC memory(CreateCompatibleDC(item.hDC));
  if (!memory) return;
  // Declared after memory, so it is destroyed first and the picture leaves the DC before the DC is
  // deleted.
  const ScopedSelectObject selected(memory.Get(), picture);
  const int width = item.rcItem.right - item.rcItem.left;
  const int height = item.rcItem.bottom - item.rcItem.top;
  // At the picture's own size, an exact copy of its pixels.
  const int previousMode = SetStretchBltMode(
      item.hDC, width == pictureSize_.cx && height == pictureSize_.cy ? COLORONCOLOR : HALFTONE);
  StretchBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, memory.Get(), 0, 0, pictureSize_.cx,
             pictureSize_.cy, SRCCOPY);
  // The DC came with the draw request, so its stretch mode is put back.
  SetStretchBltMode(item.hDC, previousMode);
}

}  // namespace fw
