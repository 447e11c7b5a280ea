#include "ChangeRateDlg.h"

#include "ChangeRateIds.h"
#include "CommandIds.h"
#include "EmphasisedFont.h"
#include "ProgramIcon.h"

namespace {
constexpr LONG kHeadingWeight = 600;
constexpr LONG kHeadingHeightOffset = 1;
}  // namespace

CChangeRateDlg::CChangeRateDlg() : CDialog(IDD_CHANGE_RATE) {}

bool CChangeRateDlg::OnInitDialog() {
  ShowIconCentred(ProgramIcon());
  EmphasiseHeading();
  slider_.Attach(Item(IDC_RATE_SLIDER));
  slider_.SetRange(CChangeRateRules::kSlowest, CChangeRateRules::kFastest);
  rules_.FillControls();
  // No control is focused here: the dialog manager gives the focus to the
  // first tab stop, the rate box.
  return true;
}

void CChangeRateDlg::EmphasiseHeading() {
  const HWND heading = Item(IDC_RATE_HEADING);
  if (!headingFont_) headingFont_.Reset(CreateEmphasisedFont(heading, kHeadingWeight, kHeadingHeightOffset));
  if (headingFont_) SetLabelFont(heading, headingFont_.Get());
}

bool CChangeRateDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (id == IDC_RATE_BOX && code == EN_UPDATE) {
    rules_.OnBoxTextChanged();
    return true;
  }
  // Closing the dialog also takes the focus away, so a rate being typed is
  // clamped before the application reads it.
  if (id == IDC_RATE_BOX && code == EN_KILLFOCUS) {
    rules_.OnBoxLeft();
    return true;
  }
  if (id == IDC_RATE_PREVIEW && code == BN_CLICKED) {
    Preview();
    return true;
  }
  return CDialog::OnCommand(id, code, control);
}

void CChangeRateDlg::OnHScroll(UINT, HWND control) {
  // Every code, the end-of-track one included, so the rate ends at the
  // thumb's final position.
  if (control == slider_.GetSafeHwnd()) rules_.OnSliderMoved();
}

void CChangeRateDlg::Preview() const {
  // Sent, not posted: the application reads this dialog's rate and applies it
  // before the click returns.
  SendToMainWndKeepingFocus(command::kPreviewRate);
}

std::string CChangeRateDlg::BoxText() const { return ItemText(IDC_RATE_BOX); }

// The edit control sends EN_UPDATE from inside SetWindowText, which runs the
// change rule again before this returns.
void CChangeRateDlg::SetBoxText(const std::string& text) { SetItemText(IDC_RATE_BOX, text); }

std::int32_t CChangeRateDlg::SliderPosition() const { return slider_.Position(); }

void CChangeRateDlg::MoveSlider(std::int32_t position) { slider_.SetPosition(position); }
