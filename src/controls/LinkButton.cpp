#include "LinkButton.h"

#include "EmphasisedFont.h"

namespace {
constexpr LONG kLinkWeight = 400;
}  // namespace

void CLinkButton::SetLink(const std::string& caption) {
  colour_ = kLinkColour;
  const HWND control = GetSafeHwnd();
  SetWindowTextA(control, caption.c_str());
  caption_ = caption;
  if (!font_) {
    font_.Reset(CreateEmphasisedFont(control, kLinkWeight, 0, true));
    if (font_) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  }
  cursor_ = LoadCursorA(nullptr, IDC_HAND);
}

void CLinkButton::DrawItem(const DRAWITEMSTRUCT& item) {
  // Only the letters: no face, frame or focus mark, on the background the
  // dialog's control-colour answer left in the context.
  const fw::ScopedSelectObject selected(item.hDC, font_ ? font_.Get() : GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(item.hDC, colour_);
  TextOutA(item.hDC, 0, 0, caption_.c_str(), static_cast<int>(caption_.size()));
}

LRESULT CLinkButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR && cursor_ != nullptr) {
    SetCursor(cursor_);
    return TRUE;
  }
  return CControlWnd::WindowProc(message, wParam, lParam);
}
