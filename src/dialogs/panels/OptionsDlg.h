#pragma once

#include <windows.h>

#include "HoverLinkButton.h"
#include "PanelDialog.h"

// The Options panel: a picture across the top and nine links, each of which
// sends one of the application's commands. The panel itself changes nothing.
class COptionsDlg : public CPanelDialog {
 public:
  COptionsDlg();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;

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
};
