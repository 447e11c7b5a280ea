#pragma once

#include <windows.h>

#include <string>

#include "ControlWnd.h"
#include "Scoped.h"

// A button shown as a blue, underlined line of text with the hand cursor. A
// click reaches the owning dialog as an ordinary button click.
class CLinkButton : public fw::CControlWnd {
 public:
  static constexpr COLORREF kLinkColour = RGB(0, 0, 255);

  // Sets the caption, and the first time the underlined link font made from
  // the control's current font.
  void SetLink(const std::string& caption);

  void DrawItem(const DRAWITEMSTRUCT& item) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  fw::ScopedFont font_;
  COLORREF colour_ = kLinkColour;
  std::string caption_;
  HCURSOR cursor_ = nullptr;  // a shared system cursor: not destroyed here
};
