/*
 * Draws fill and border with a single Rectangle call, and withholds the brush from a control by
 * comparing its id with the Close button's.
 */
#include "PanelBackground.h"

#include "Scoped.h"

void PaintPanelBackground(HWND window, HDC dc, HBRUSH brush) {
  RECT client{};
  GetClientRect(window, &client);
  const fw::ScopedSelectObject selected(dc, brush);
  Rectangle(dc, client.left, client.top - 1, client.right, client.bottom);
}

INT_PTR PanelControlBrush(HWND control, int closeButtonId, HBRUSH brush) {
  if (control != nullptr && GetDlgCtrlID(control) == closeButtonId) return 0;
  return reinterpret_cast<INT_PTR>(brush);
}
