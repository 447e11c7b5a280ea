#include "YourSpecialModeDlg.h"

#include "BoxIds.h"
#include "CommandIds.h"
#include "ProgramIcon.h"
#include "YourSpecialModeIds.h"

namespace {

constexpr BoxId<PatternBox> kBoxes[] = {
    {PatternBox::kInhale, IDC_YSM_INHALE_BOX},
    {PatternBox::kExhale, IDC_YSM_EXHALE_BOX},
    {PatternBox::kPauseIn, IDC_YSM_PAUSE_IN_BOX},
    {PatternBox::kPauseEx, IDC_YSM_PAUSE_EX_BOX},
};

}  // namespace

CYourSpecialModeDlg::CYourSpecialModeDlg() : CDialog(IDD_YOUR_SPECIAL_MODE) {}

bool CYourSpecialModeDlg::OnInitDialog() {
  ShowIconCentred(ProgramIcon());
  slider_.Attach(Item(IDC_YSM_SLIDER));
  slider_.SetRange(CYourSpecialModeRules::kLeastShare, CYourSpecialModeRules::kMostShare);
  rules_.FillControls();
  // No control is focused here: the dialog manager gives the focus to the
  // first tab stop, the inhale box.
  return true;
}

bool CYourSpecialModeDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (ForwardBoxNotification(kBoxes, rules_, id, code)) return true;
  if (id == IDC_YSM_PREVIEW && code == BN_CLICKED) {
    // Sent: the application reads this dialog's pattern and plays it before
    // the click returns.
    SendToMainWndKeepingFocus(command::kPreviewPattern);
    return true;
  }
  return CDialog::OnCommand(id, code, control);
}

void CYourSpecialModeDlg::OnHScroll(UINT, HWND control) {
  if (control == slider_.GetSafeHwnd()) rules_.OnSliderMoved();
}

std::string CYourSpecialModeDlg::BoxText(PatternBox box) const { return ItemText(IdOf(kBoxes, box)); }

// The edit control sends EN_CHANGE from inside SetWindowText, which runs the
// box's change rule before this returns.
void CYourSpecialModeDlg::SetBoxText(PatternBox box, const std::string& text) {
  SetItemText(IdOf(kBoxes, box), text);
}

std::int32_t CYourSpecialModeDlg::SliderPosition() const { return slider_.Position(); }

void CYourSpecialModeDlg::MoveSlider(std::int32_t position) { slider_.SetPosition(position); }
