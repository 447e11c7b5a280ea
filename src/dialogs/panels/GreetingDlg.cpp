/*
 * Runs the greeting from set-up to its answer. Set-up turns the flag handed in beforehand into the
 * state of the check box, and OnOK turns the box back into the flag for the caller to read
 * afterwards. Both the Close picture and OK end in OnOK; a way out that skips it leaves the flag
 * as it was.
 */
#include "GreetingDlg.h"

#include "CommandIds.h"
#include "EmphasisedFont.h"
#include "GreetingIds.h"
#include "PanelArtIds.h"
#include "PanelPicture.h"

namespace {
constexpr LONG kHeadingWeight = 600;
constexpr int kHeadings[] = {IDC_GREETING_CONTROLS_HEADING, IDC_GREETING_ANXIETY_HEADING,
                             IDC_GREETING_TIPS_HEADING, IDC_GREETING_SEE_HOW_HEADING};
}  // namespace

CGreetingDlg::CGreetingDlg() : CPanelDialog(IDD_GREETING) {}

bool CGreetingDlg::OnInitDialog() {
  CenterWindow(GetDesktopWindow());
  SetForegroundWindow(GetSafeHwnd());
  clickHereLink_.Attach(Item(IDC_GREETING_CLICK_HERE));
  clickHereLink_.SetLink("click here.");
  closeButton_.AutoLoad(IDC_PICTURE_CLOSE, *this);
  ScaleBitmapStatics(GetSafeHwnd());
  EmphasiseHeadings();
  // The box means the opposite of the flag: false shows it ticked.
  if (!displayGreeting_) CheckDlgButton(GetSafeHwnd(), IDC_GREETING_DONT_SHOW, BST_CHECKED);
  return true;
}

void CGreetingDlg::EmphasiseHeadings() {
  // Kept in a member because a control does not own the font set on it. If none can be made, the
  // headings keep the font they have.
  if (!headingFont_)
    headingFont_.Reset(CreateEmphasisedFont(Item(IDC_GREETING_CONTROLS_HEADING), kHeadingWeight, 0));
  if (!headingFont_) return;
  for (const int heading : kHeadings) SetLabelFont(Item(heading), headingFont_.Get());
}

bool CGreetingDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (id == IDC_GREETING_CLICK_HERE && code == BN_CLICKED) {
    // Sent: the tutorial starts while the greeting stays open.
    SendToMainWnd(command::kHowToBreathe);
    return true;
  }
  if (id == IDC_PICTURE_CLOSE && code == BN_CLICKED) {
    OnOK();
    return true;
  }
  return CDialog::OnCommand(id, code, control);
}

void CGreetingDlg::OnOK() {
  displayGreeting_ = IsDlgButtonChecked(GetSafeHwnd(), IDC_GREETING_DONT_SHOW) != BST_CHECKED;
  // Handled before the dialog ends: the store says "0" once it has.
  if (!displayGreeting_) SendToMainWnd(command::kGreetingOff);
  EndDialog(IDOK);
}
