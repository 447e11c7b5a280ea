#pragma once

#include <windows.h>

#include "BitmapButton.h"
#include "Dialog.h"
#include "HoverLinkButton.h"
#include "Scoped.h"

// The Options panel: a picture across the top and nine links, each of which
// sends one of the application's commands. The panel itself changes nothing.
class COptionsDlg : public fw::CDialog {
 public:
  COptionsDlg();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
  void OnDestroy() override;

 private:
  // Centred, then this far right and down (in pixels at 96 DPI), so that a
  // dialog opened from a link does not hide it entirely.
  static constexpr int kOffsetAt96 = 40;

  void MoveOffCentre();
  void SetUpLinks();

  CHoverLinkButton sendToFriendLink_;
  CHoverLinkButton changeShapeLink_;
  CHoverLinkButton changeRateLink_;
  CHoverLinkButton changeAppearanceLink_;
  CHoverLinkButton specialModesLink_;
  CHoverLinkButton howToBreatheLink_;
  CHoverLinkButton aboutLink_;
  CHoverLinkButton websiteLink_;
  CHoverLinkButton exitLink_;
  fw::CBitmapButton closeButton_;
  COLORREF backgroundColour_ = RGB(255, 255, 255);
  fw::ScopedBrush backgroundBrush_;
};
