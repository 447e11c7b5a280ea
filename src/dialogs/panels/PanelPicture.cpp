#include "PanelPicture.h"

#include "Dpi.h"
#include "Scoped.h"

namespace {

bool IsBitmapStatic(HWND child) {
  char className[16] = {};
  GetClassNameA(child, className, sizeof className);
  return lstrcmpiA(className, "Static") == 0 && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP;
}

// Gives the static a picture of width x height in place of the one it
// shows, and draws that one into it, smoothed.
void StretchPicture(HWND control, HBITMAP picture, const BITMAP& size, int width, int height) {
  const fw::ScopedGetDC screen(control);
  const fw::ScopedMemoryDC from(CreateCompatibleDC(screen.Get()));
  const fw::ScopedMemoryDC to(CreateCompatibleDC(screen.Get()));
  if (!from || !to) return;
  const HBITMAP stretched = CreateCompatibleBitmap(screen.Get(), width, height);
  if (stretched == nullptr) return;
  // From here the static holds the stretched picture, which
  // ReleaseBitmapStatics frees as it would have freed the loaded one.
  SendMessageA(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(stretched));
  {
    const fw::ScopedSelectObject source(from.Get(), picture);
    const fw::ScopedSelectObject target(to.Get(), stretched);
    SetStretchBltMode(to.Get(), HALFTONE);
    SetBrushOrgEx(to.Get(), 0, 0, nullptr);
    StretchBlt(to.Get(), 0, 0, width, height, from.Get(), 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
  }
  // Loaded by the static from the template, and no longer held by it.
  DeleteObject(picture);
}

}  // namespace

void ScaleBitmapStatics(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsBitmapStatic(child)) continue;
    const auto picture = reinterpret_cast<HBITMAP>(SendMessageA(child, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP size{};
    if (picture == nullptr || GetObjectA(picture, sizeof size, &size) == 0) continue;
    const int width = fw::ScaleForWindow(dialog, size.bmWidth);
    const int height = fw::ScaleForWindow(dialog, size.bmHeight);
    if (width == size.bmWidth && height == size.bmHeight) continue;
    StretchPicture(child, picture, size, width, height);
  }
}

void ReleaseBitmapStatics(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsBitmapStatic(child)) continue;
    const fw::ScopedBitmap picture(
        reinterpret_cast<HBITMAP>(SendMessageA(child, STM_SETIMAGE, IMAGE_BITMAP, 0)));
  }
}
