#pragma once

#include <windows.h>

#include <string>

#include "ControlWnd.h"
#include "HoverRule.h"
#include "Scoped.h"

// A button shown as a blue, semi-bold line of text that turns red while the
// pointer is over it. A click reaches the owning dialog as an ordinary
// button click.
class CHoverLinkButton : public fw::CControlWnd {
 public:
  static constexpr COLORREF kNormalColour = RGB(0, 0, 255);
  static constexpr COLORREF kHoverColour = RGB(255, 0, 0);
  static constexpr UINT_PTR kPollTimerId = 1;
  static constexpr UINT kPollMs = 150;

  // Sets the caption, the first time the semi-bold font, and starts the poll
  // that finds out when the pointer has left.
  void SetHoverLink(const std::string& caption);

  void DrawItem(const DRAWITEMSTRUCT& item) override;

  [[nodiscard]] bool Hovering() const { return hover_.Hovering(); }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  // Draws the caption into a context of the control's own, with its
  // defaults: opaque letters on white.
  void DrawCaption(COLORREF colour) const;
  void Poll();

  fw::ScopedFont font_;
  COLORREF normalColour_ = kNormalColour;
  COLORREF hoverColour_ = kHoverColour;
  std::string caption_;
  UINT_PTR timerId_ = 0;
  CHoverState hover_;
};
