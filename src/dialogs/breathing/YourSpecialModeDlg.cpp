#include "YourSpecialModeDlg.h"

#include <optional>

#include "CommandIds.h"
#include "DialogCommand.h"
#include "DialogText.h"
#include "TrayResourceIds.h"
#include "YourSpecialModeIds.h"

namespace {

struct BoxId {
  PatternBox box;
  int id;
};
constexpr BoxId kBoxes[] = {
    {PatternBox::kInhale, IDC_YSM_INHALE_BOX},
    {PatternBox::kExhale, IDC_YSM_EXHALE_BOX},
    {PatternBox::kPauseIn, IDC_YSM_PAUSE_IN_BOX},
    {PatternBox::kPauseEx, IDC_YSM_PAUSE_EX_BOX},
};

int IdOf(PatternBox box) {
  for (const BoxId& entry : kBoxes)
    if (entry.box == box) return entry.id;
  return 0;
}

std::optional<PatternBox> BoxOf(UINT id) {
  for (const BoxId& entry : kBoxes)
    if (static_cast<int>(id) == entry.id) return entry.box;
  return std::nullopt;
}

}  // namespace

CYourSpecialModeDlg::CYourSpecialModeDlg()
    : CDialog(IDD_YOUR_SPECIAL_MODE),
      icon_(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_HALCYRA))) {}

void CYourSpecialModeDlg::TakeFocus() { SetFocus(GetSafeHwnd()); }

bool CYourSpecialModeDlg::OnInitDialog() {
  const HWND dialog = GetSafeHwnd();
  SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
  CenterWindow(GetDesktopWindow());
  slider_.Attach(Item(IDC_YSM_SLIDER));
  slider_.SetRange(CYourSpecialModeRules::kLeastShare, CYourSpecialModeRules::kMostShare);
  rules_.FillControls();
  // No control is focused here: the dialog manager gives the focus to the
  // first tab stop, the inhale box.
  return true;
}

bool CYourSpecialModeDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (const std::optional<PatternBox> box = BoxOf(id)) {
    if (code == EN_CHANGE) {
      rules_.OnBoxTextChanged(*box);
      return true;
    }
    // Closing the dialog also takes the focus away, so a value being typed
    // is clamped before the application reads it.
    if (code == EN_KILLFOCUS) {
      rules_.OnBoxLeft(*box);
      return true;
    }
  }
  if (id == IDC_YSM_PREVIEW && code == BN_CLICKED) {
    // Sent: the application reads this dialog's pattern and plays it before
    // the click returns.
    SendToMainWindow(command::kPreviewPattern);
    return true;
  }
  return CDialog::OnCommand(id, code, control);
}

void CYourSpecialModeDlg::OnHScroll(UINT, HWND control) {
  if (control == slider_.GetSafeHwnd()) rules_.OnSliderMoved();
}

std::string CYourSpecialModeDlg::BoxText(PatternBox box) const { return WindowText(Item(IdOf(box))); }

// The edit control sends EN_CHANGE from inside SetWindowText, which runs the
// box's change rule before this returns.
void CYourSpecialModeDlg::SetBoxText(PatternBox box, const std::string& text) {
  SetWindowTextA(Item(IdOf(box)), text.c_str());
}

std::int32_t CYourSpecialModeDlg::SliderPosition() const { return slider_.Position(); }

void CYourSpecialModeDlg::MoveSlider(std::int32_t position) { slider_.SetPosition(position); }
