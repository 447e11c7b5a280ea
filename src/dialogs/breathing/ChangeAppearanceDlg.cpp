#include "ChangeAppearanceDlg.h"

#include "BoxIds.h"
#include "ChangeAppearanceIds.h"
#include "CommandIds.h"
#include "EmphasisedFont.h"
#include "ProgramIcon.h"

namespace {
constexpr LONG kHeadingWeight = 600;
constexpr LONG kHeadingHeightOffset = 1;

constexpr BoxId<AppearanceBox> kBoxes[] = {
    {AppearanceBox::kOpacity, IDC_APPEARANCE_OPACITY_BOX},
    {AppearanceBox::kHeight, IDC_APPEARANCE_HEIGHT_BOX},
    {AppearanceBox::kWidth, IDC_APPEARANCE_WIDTH_BOX},
};

}  // namespace

CChangeAppearanceDlg::CChangeAppearanceDlg() : CDialog(IDD_CHANGE_APPEARANCE) {}

bool CChangeAppearanceDlg::OnInitDialog() {
  ShowIconCentred(ProgramIcon());
  EmphasiseHeadings();
  slider_.Attach(Item(IDC_APPEARANCE_SLIDER));
  slider_.SetRange(CChangeAppearanceRules::kInvisible, CChangeAppearanceRules::kSolid);
  rules_.FillControls();
  // No control is focused here: the dialog manager gives the focus to the
  // first tab stop, the opacity box.
  return true;
}

void CChangeAppearanceDlg::EmphasiseHeadings() {
  const HWND transparency = Item(IDC_APPEARANCE_TRANSPARENCY_HEADING);
  if (!headingFont_)
    headingFont_.Reset(CreateEmphasisedFont(transparency, kHeadingWeight, kHeadingHeightOffset));
  if (!headingFont_) return;
  SetLabelFont(transparency, headingFont_.Get());
  SetLabelFont(Item(IDC_APPEARANCE_SCALE_HEADING), headingFont_.Get());
}

bool CChangeAppearanceDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (ForwardBoxNotification(kBoxes, rules_, id, code)) return true;
  if (id == IDC_APPEARANCE_ASPECT && code == BN_CLICKED) {
    // The box has already changed its state.
    rules_.OnAspectClicked(IsDlgButtonChecked(GetSafeHwnd(), IDC_APPEARANCE_ASPECT) == BST_CHECKED);
    return true;
  }
  if (id == IDC_APPEARANCE_PREVIEW && code == BN_CLICKED) {
    // Sent: the application reads this dialog's values and shows them before
    // the click returns.
    SendToMainWndKeepingFocus(command::kPreviewAppearance);
    return true;
  }
  return CDialog::OnCommand(id, code, control);
}

void CChangeAppearanceDlg::OnHScroll(UINT, HWND control) {
  if (control == slider_.GetSafeHwnd()) rules_.OnSliderMoved();
}

void CChangeAppearanceDlg::OnOK() {
  // The opacity as typed; closing then takes the focus from the box that has
  // it, whose leave rule clamps the value before the application reads it.
  rules_.OnOk();
  CDialog::OnOK();
}

std::string CChangeAppearanceDlg::BoxText(AppearanceBox box) const { return ItemText(IdOf(kBoxes, box)); }

// The edit control sends EN_CHANGE from inside SetWindowText, which runs the
// box's change rule before this returns.
void CChangeAppearanceDlg::SetBoxText(AppearanceBox box, const std::string& text) {
  SetItemText(IdOf(kBoxes, box), text);
}

std::int32_t CChangeAppearanceDlg::SliderPosition() const { return slider_.Position(); }

void CChangeAppearanceDlg::MoveSlider(std::int32_t position) { slider_.SetPosition(position); }

void CChangeAppearanceDlg::CheckAspectBox() {
  SendDlgItemMessageA(GetSafeHwnd(), IDC_APPEARANCE_ASPECT, BM_SETCHECK, BST_CHECKED, 0);
}
