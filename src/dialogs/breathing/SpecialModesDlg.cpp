#include "SpecialModesDlg.h"

#include "CommandIds.h"
#include "EmphasisedFont.h"
#include "ProgramIcon.h"
#include "SpecialModesIds.h"

namespace {
constexpr LONG kSemiBold = 600;
constexpr LONG kTipHeightOffset = 0;
constexpr LONG kHeadingHeightOffset = 3;

// Each mode button and the command it sends.
struct ModeButton {
  int id;
  UINT command;
};
constexpr ModeButton kModeButtons[] = {
    {IDC_MODES_MORE_CALMING, command::kMoreCalming},
    {IDC_MODES_EXTRA_CALMING, command::kExtraCalming},
    {IDC_MODES_YOUR_SPECIAL_MODE, command::kYourSpecialModeSet},
    {IDC_MODES_REMOVE_MODE, command::kRemoveMode},
    {IDC_MODES_CLICK_HERE, command::kYourSpecialMode},
};
}  // namespace

CSpecialModesDlg::CSpecialModesDlg() : CDialog(IDD_SPECIAL_MODES) {}

bool CSpecialModesDlg::OnInitDialog() {
  ShowIconCentred(ProgramIcon());
  EmphasiseLabels();
  // No control is focused here: the dialog manager gives the focus to the
  // first tab stop.
  return true;
}

void CSpecialModesDlg::EmphasiseLabels() {
  const HWND tip = Item(IDC_MODES_TIP);
  if (!tipFont_) tipFont_.Reset(CreateEmphasisedFont(tip, kSemiBold, kTipHeightOffset));
  if (tipFont_) SetLabelFont(tip, tipFont_.Get());

  const HWND createHeading = Item(IDC_MODES_CREATE_HEADING);
  if (!headingFont_) headingFont_.Reset(CreateEmphasisedFont(createHeading, kSemiBold, kHeadingHeightOffset));
  if (headingFont_) {
    SetLabelFont(createHeading, headingFont_.Get());
    SetLabelFont(Item(IDC_MODES_HEADING), headingFont_.Get());
  }
}

bool CSpecialModesDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (code == BN_CLICKED) {
    for (const ModeButton& button : kModeButtons) {
      if (static_cast<int>(id) != button.id) continue;
      // Sent, not posted: the application loads the mode, writes it into this
      // dialog and plays it (or runs Your Special Mode) before this returns.
      SendToMainWnd(button.command);
      return true;
    }
  }
  return CDialog::OnCommand(id, code, control);
}
