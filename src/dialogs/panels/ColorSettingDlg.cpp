#include "ColorSettingDlg.h"

#include "ColorSettingIds.h"
#include "CommandIds.h"
#include "DisplayDepth.h"
#include "ProductAddresses.h"
#include "ShellOpen.h"

CColorSettingDlg::CColorSettingDlg() : CDialog(IDD_COLOR_SETTING) {}

bool CColorSettingDlg::DueAtStartup() { return DisplayBitsPerPixel(nullptr) < kRequiredBitsPerPixel; }

bool CColorSettingDlg::OnInitDialog() {
  // Its owner is the hidden frame, so nothing else would place it.
  CenterWindow(GetDesktopWindow());
  supportLink_.Attach(Item(IDC_COLOR_SUPPORT_LINK));
  supportLink_.SetLink(kSupportPageAddress);
  SetForegroundWindow(GetSafeHwnd());
  depthOk_ = DisplayBitsPerPixel(GetSafeHwnd()) >= kRequiredBitsPerPixel;
  // Posted: the dialog ends with the first message its loop takes, before
  // it is ever shown.
  if (!openedFromMenu_ && depthOk_) PostMessageA(GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
  return true;
}

bool CColorSettingDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (id == IDC_COLOR_SUPPORT_LINK && code == BN_CLICKED) {
    OpenWithShell(kSupportPageAddress);
    return true;
  }
  return CDialog::OnCommand(id, code, control);
}

// Enter reaches here: the focus is on the support link, which is no push
// button, so the dialog manager sends OK. It closes the warning as Close does.
void CColorSettingDlg::OnOK() { Close(); }

void CColorSettingDlg::OnCancel() { Close(); }

void CColorSettingDlg::Close() {
  if (!openedFromMenu_ && !depthOk_) {
    // Posted: start-up goes on, and the next message loop ends the program.
    PostToMainWnd(command::kExitProgram);
  }
  EndDialog(IDCANCEL);
}
