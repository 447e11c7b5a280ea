/*
 * Answers the erase and control-colour messages of its panels from one white brush. The brush
 * belongs to the object, not to a single message, because the system goes on using the handle
 * after the query has returned.
 */
#include "PanelDialog.h"

#include "PanelArtIds.h"
#include "PanelPicture.h"

namespace {
constexpr COLORREF kBackgroundColour = RGB(255, 255, 255);
}  // namespace

CPanelDialog::CPanelDialog(UINT templateId)
    : CDialog(templateId), backgroundBrush_(CreateSolidBrush(kBackgroundColour)) {}

bool CPanelDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  if (message == WM_ERASEBKGND) {
    PaintBackground(reinterpret_cast<HDC>(wParam));
    // Nonzero reports the background as erased, so default erasing does not cover the border.
    result = TRUE;
    return true;
  }
  if (message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
    const auto control = reinterpret_cast<HWND>(lParam);
    const bool isClose = control != nullptr && GetDlgCtrlID(control) == IDC_PICTURE_CLOSE;
    result = isClose ? 0 : reinterpret_cast<INT_PTR>(backgroundBrush_.Get());
    return true;
  }
  return false;
}

// The child windows still exist while their parent handles its destruction, so their pictures can
// still be reached.
void CPanelDialog::OnDestroy() { ReleaseBitmapStatics(GetSafeHwnd()); }

void CPanelDialog::PaintBackground(HDC dc) const {
  RECT client{};
  GetClientRect(GetSafeHwnd(), &client);
  const fw::ScopedSelectObject selected(dc, backgroundBrush_.Get());
  Rectangle(dc, client.left, client.top - 1, client.right, client.bottom);
}
