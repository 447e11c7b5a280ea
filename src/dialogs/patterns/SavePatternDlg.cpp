/*
 * Connects the Save Pattern window to its rules. The dialog passes itself to rules_ as the
 * controls interface, so calls run both ways: OnCommand and OnOK report what the user did, and the
 * rules read and change the controls through the private overrides. Which names and patterns are
 * accepted is not decided here.
 */
#include "SavePatternDlg.h"

#include "PatternName.h"
#include "ProgramIcon.h"
#include "SavePatternIds.h"

namespace {
// The caption of the dialog's questions and notes.
constexpr char kCaption[] = "Save Pattern";
}  // namespace

// The rules only store the two references now; their first call back to the controls comes from
// FillControls, when the window exists.
CSavePatternDlg::CSavePatternDlg(CPatternKeeper& keeper) : CDialog(IDD_SAVE_PATTERN), rules_(*this, keeper) {}

bool CSavePatternDlg::OnInitDialog() {
  ShowIconCentred(ProgramIcon());
  // The box counts UTF-16 units, so a name of characters beyond them stops
  // short of 40; the rules count characters.
  SendDlgItemMessageA(GetSafeHwnd(), IDC_SAVE_PATTERN_NAME, EM_SETLIMITTEXT, kLongestPatternName, 0);
  rules_.FillControls();
  // The dialog manager gives the focus to the first tab stop, the name box.
  return true;
}

bool CSavePatternDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (id == IDC_SAVE_PATTERN_NAME && code == EN_CHANGE) {
    rules_.OnNameChanged();
    return true;
  }
  if (id == IDC_SAVE_PATTERN_LIST && code == LBN_SELCHANGE) {
    rules_.OnSelectionChanged();
    return true;
  }
  if (id == IDC_SAVE_PATTERN_DELETE && code == BN_CLICKED) {
    rules_.OnDelete();
    return true;
  }
  return CDialog::OnCommand(id, code, control);
}

void CSavePatternDlg::OnOK() {
  // A refused or failed save leaves the dialog open with the name as typed, so that the user can
  // change it.
  if (rules_.OnSave()) CDialog::OnOK();
}

std::string CSavePatternDlg::NameText() const { return ItemText(IDC_SAVE_PATTERN_NAME); }

// A single-line edit also reports text set by the program with EN_CHANGE, so a name put here by
// the rules returns through OnCommand to OnNameChanged.
void CSavePatternDlg::SetNameText(const std::string& text) { SetItemText(IDC_SAVE_PATTERN_NAME, text); }

void CSavePatternDlg::ListNames(const std::vector<std::string>& names) {
  const HWND list = Item(IDC_SAVE_PATTERN_LIST);
  // The rows must stay in the order of names, since the rules use the selected row as an index
  // into their own patterns. A list box that sorts would break that.
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& name : names)
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

std::optional<std::size_t> CSavePatternDlg::SelectedRow() const {
  const LRESULT row = SendDlgItemMessageA(GetSafeHwnd(), IDC_SAVE_PATTERN_LIST, LB_GETCURSEL, 0, 0);
  // LB_ERR is -1 and means that no row is selected. It is tested before the cast, which would make
  // a huge index of it.
  if (row == LB_ERR) return std::nullopt;
  return static_cast<std::size_t>(row);
}

void CSavePatternDlg::EnableSave(bool enabled) { EnableWindow(Item(IDOK), enabled ? TRUE : FALSE); }

void CSavePatternDlg::EnableDelete(bool enabled) {
  EnableWindow(Item(IDC_SAVE_PATTERN_DELETE), enabled ? TRUE : FALSE);
}

void CSavePatternDlg::ShowSummary(const std::string& text) { SetItemText(IDC_SAVE_PATTERN_SUMMARY, text); }

bool CSavePatternDlg::Ask(const std::string& question) {
  return MessageBoxA(GetSafeHwnd(), question.c_str(), kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CSavePatternDlg::Tell(const std::string& message) {
  MessageBoxA(GetSafeHwnd(), message.c_str(), kCaption, MB_OK | MB_ICONINFORMATION);
}
