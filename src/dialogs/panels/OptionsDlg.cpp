/*
 * Shows a panel of links driven by one table, in which a row ties a control to its caption and to
 * the command its click sends. SetUpLinks walks the table to prepare the controls, and OnCommand
 * walks it again to find which one was clicked. The button members are matched to the rows by
 * position alone.
 */
#include "OptionsDlg.h"

#include <iterator>

#include "CommandIds.h"
#include "Dpi.h"
#include "OptionsIds.h"
#include "PanelArtIds.h"
#include "PanelPicture.h"

namespace {

struct LinkCommand {
  int control;
  const char* caption;
  UINT command;
};

// In the order the panel sets them up.
constexpr LinkCommand kLinks[] = {
    {IDC_OPTIONS_SEND_TO_FRIEND, "Send to Friend", command::kSendToFriend},
    {IDC_OPTIONS_CHANGE_SHAPE, "Change shape", command::kChangeShape},
    {IDC_OPTIONS_CHANGE_RATE, "Change rate", command::kChangeRate},
    {IDC_OPTIONS_CHANGE_APPEARANCE, "Change appearance", command::kChangeAppearance},
    {IDC_OPTIONS_SPECIAL_MODES, "Special modes", command::kSpecialModes},
    {IDC_OPTIONS_HOW_TO_BREATHE, "How to breathe", command::kHowToBreathe},
    {IDC_OPTIONS_ABOUT, "About Halcyra", command::kAbout},
    {IDC_OPTIONS_WEBSITE, "Go to website", command::kGoToWebsite},
    {IDC_OPTIONS_EXIT, "Exit program", command::kExitProgram},
};

}  // namespace

COptionsDlg::COptionsDlg() : CPanelDialog(IDD_OPTIONS) {}

bool COptionsDlg::OnInitDialog() {
  CenterWindow(GetDesktopWindow());
  SetForegroundWindow(GetSafeHwnd());
  // Has to follow CenterWindow, whose result it shifts. At 144 DPI the 40 pixels become 60, so a
  // corner centred at (500, 300) ends at (560, 360).
  MoveOffCentre();
  ScaleBitmapStatics(GetSafeHwnd());
  SetUpLinks();
  closeButton_.AutoLoad(IDC_PICTURE_CLOSE, *this);
  return true;
}

void COptionsDlg::MoveOffCentre() {
  RECT place{};
  GetWindowRect(GetSafeHwnd(), &place);
  const int offset = fw::ScaleForWindow(GetSafeHwnd(), kOffsetAt96);
  SetWindowPos(GetSafeHwnd(), nullptr, place.left + offset, place.top + offset, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void COptionsDlg::SetUpLinks() {
  // Must keep the order and length of kLinks: links[i] takes the control and caption of row i, and
  // the loop's bound is the table's size, not this array's.
  CHoverLinkButton* const links[] = {
      &sendToFriendLink_, &changeShapeLink_,  &changeRateLink_, &changeAppearanceLink_,
      &specialModesLink_, &howToBreatheLink_, &aboutLink_,      &websiteLink_,
      &exitLink_};
  for (size_t i = 0; i < std::size(kLinks); ++i) {
    links[i]->Attach(Item(kLinks[i].control));
    links[i]->SetHoverLink(kLinks[i].caption);
  }
}

bool COptionsDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (code == BN_CLICKED) {
    for (const LinkCommand& link : kLinks) {
      if (static_cast<int>(id) != link.control) continue;
      // Sent: a dialog it opens shows in front, and the panel waits under it.
      SendToMainWnd(link.command);
      return true;
    }
    if (id == IDC_PICTURE_CLOSE) {
      // Takes the dialog's Cancel route, so the picture and Esc close the panel in the same way.
      SendMessageA(GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
      return true;
    }
  }
  return CDialog::OnCommand(id, code, control);
}
