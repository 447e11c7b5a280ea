/*
 * Draws a caption straight onto a control and recolours it as the pointer comes and goes. A mouse
 * move paints the hover colour at once, while a timer polls the pointer's position and hover_
 * decides when the normal colour is painted back. SetHoverLink comes first, since it supplies the
 * caption and colours and starts that timer.
 */
#include "HoverLinkButton.h"

#include "EmphasisedFont.h"

namespace {
constexpr LONG kHoverLinkWeight = 600;
constexpr LONG kHoverLinkHeightOffset = 1;
}  // namespace

void CHoverLinkButton::SetHoverLink(const std::string& caption) {
  normalColour_ = kNormalColour;
  hoverColour_ = kHoverColour;
  const HWND control = GetSafeHwnd();
  SetWindowTextA(control, caption.c_str());
  caption_ = caption;
  if (!font_) {
    font_.Reset(CreateEmphasisedFont(control, kHoverLinkWeight, kHoverLinkHeightOffset));
    if (font_) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  }
  // A second set-up restarts the same timer: still one.
  const bool alreadyPolling = timerId_ != 0;
  timerId_ = SetTimer(control, kPollTimerId, kPollMs, nullptr);
  if (timerId_ != 0 && !alreadyPolling) fw::OwnershipHook::Made(fw::ObjectKind::kTimer);
}

void CHoverLinkButton::DrawItem(const DRAWITEMSTRUCT&) { DrawCaption(normalColour_); }

void CHoverLinkButton::DrawCaption(COLORREF colour) const {
  const HWND control = GetSafeHwnd();
  // The control's own device context serves all three callers, as a move or a poll brings no draw
  // structure with it.
  const fw::ScopedGetDC dc(control);
  if (dc.Get() == nullptr) return;
  const fw::ScopedSelectObject selected(dc.Get(), font_ ? font_.Get() : GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(dc.Get(), colour);
  TextOutA(dc.Get(), 0, 0, caption_.c_str(), static_cast<int>(caption_.size()));
}

void CHoverLinkButton::Poll() {
  POINT pointer{};
  RECT rect{};
  if (!GetCursorPos(&pointer) || !GetWindowRect(GetSafeHwnd(), &rect)) return;
  const bool over = PointerIsOver({rect.left, rect.top, rect.right, rect.bottom}, pointer.x, pointer.y);
  if (hover_.PollFindsLeft(over)) DrawCaption(normalColour_);
}

LRESULT CHoverLinkButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEMOVE) {
    // Every move draws red again, also when the caption is red already.
    DrawCaption(hoverColour_);
    hover_.PointerMoved();
    return 0;
  }
  if (message == WM_TIMER && wParam == kPollTimerId) Poll();
  return CControlWnd::WindowProc(message, wParam, lParam);
}

// The zero test keeps each Freed matched to one Made: with no timer running, or on a repeated
// call, nothing is killed or reported.
void CHoverLinkButton::OnDestroy() {
  if (timerId_ == 0) return;
  KillTimer(GetSafeHwnd(), timerId_);
  timerId_ = 0;
  fw::OwnershipHook::Freed(fw::ObjectKind::kTimer);
}
