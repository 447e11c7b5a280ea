/*
 * Centres by halving the screen rectangles from GetWindowRect; if either cannot be read, the
 * window stays where it is.
 */
#include "DialogPlacement.h"

void CenterOnWindow(HWND window, HWND reference) {
  RECT area{};
  RECT own{};
  if (!GetWindowRect(reference, &area) || !GetWindowRect(window, &own)) return;
  const int x = (area.left + area.right) / 2 - (own.right - own.left) / 2;
  const int y = (area.top + area.bottom) / 2 - (own.bottom - own.top) / 2;
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
