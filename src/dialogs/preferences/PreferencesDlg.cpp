/*
 * Joins the Preferences window to rules_, which holds the values being tried. User actions go in
 * through OnCommand and OnHScroll, and the rules read and set the controls through the private
 * overrides, where the IdOf functions turn items and notes into control ids. kStyleTexts fixes the
 * order of the style list, so rows and styles are converted through it. Test is the exception: it
 * goes to the main window as a command.
 */
#include "PreferencesDlg.h"

#include <commdlg.h>

#include "CommandIds.h"
#include "OwnSoundFile.h"
#include "PreferencesIds.h"
#include "ProgramIcon.h"
#include "SystemLibrary.h"

namespace {

struct StyleText {
  SoundStyle style;
  const char* text;
};

// In the list's order, which is the order of the styles.
constexpr StyleText kStyleTexts[] = {
    {SoundStyle::kOff, "Off"},
    {SoundStyle::kBells, "Soft bells"},
    {SoundStyle::kTone, "Rising and falling tone"},
    {SoundStyle::kOwn, "My own sounds"},
};

// The system's open-file dialog shows WAV files, or every file.
constexpr char kWavFilter[] = "WAV sounds (*.wav)\0*.wav\0All files (*.*)\0*.*\0";

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// out an item added without its control.
int IdOf(PreferencesItem item) {
  switch (item) {
    case PreferencesItem::kStyle:
      return IDC_PREF_STYLE;
    case PreferencesItem::kVolume:
      return IDC_PREF_VOLUME;
    case PreferencesItem::kInhaleFile:
      return IDC_PREF_INHALE_FILE;
    case PreferencesItem::kInhaleBrowse:
      return IDC_PREF_INHALE_BROWSE;
    case PreferencesItem::kExhaleFile:
      return IDC_PREF_EXHALE_FILE;
    case PreferencesItem::kExhaleBrowse:
      return IDC_PREF_EXHALE_BROWSE;
    case PreferencesItem::kTest:
      return IDC_PREF_TEST;
    case PreferencesItem::kRunAtLogon:
      return IDC_PREF_RUN_AT_LOGON;
    case PreferencesItem::kHideFromCapture:
      return IDC_PREF_HIDE_FROM_CAPTURE;
  }
  return 0;
}

int IdOf(PreferencesNote note) {
  switch (note) {
    case PreferencesNote::kFile:
      return IDC_PREF_FILE_NOTE;
    case PreferencesNote::kDevice:
      return IDC_PREF_DEVICE_NOTE;
    case PreferencesNote::kCapture:
      return IDC_PREF_CAPTURE_NOTE;
  }
  return 0;
}

}  // namespace

CPreferencesDlg::CPreferencesDlg() : CDialog(IDD_PREFERENCES) {}

bool CPreferencesDlg::OnInitDialog() {
  ShowIconCentred(ProgramIcon());
  FillStyleList();
  volume_.Attach(Item(IDC_PREF_VOLUME));
  volume_.SetRange(SoundChoice::kSilent, SoundChoice::kLoudest);
  // Comes last because it needs the earlier steps: a style cannot be selected in an empty list,
  // and a slider holds its position within the range it has been given.
  rules_.FillControls();
  return true;
}

void CPreferencesDlg::FillStyleList() {
  // Row i must be entry i of the table, because StyleShown uses the row as an index. The combo box
  // must therefore not sort its rows.
  for (const StyleText& entry : kStyleTexts)
    SendDlgItemMessageA(GetSafeHwnd(), IDC_PREF_STYLE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.text));
}

bool CPreferencesDlg::OnCommand(UINT id, UINT code, HWND control) {
  switch (id) {
    case IDC_PREF_STYLE:
      // Other notifications of the list, such as its opening, count as handled but do not reach
      // the rules.
      if (code == CBN_SELCHANGE) rules_.OnStyleChosen();
      return true;
    case IDC_PREF_INHALE_BROWSE:
      Browse(OwnSound::kInhale);
      return true;
    case IDC_PREF_EXHALE_BROWSE:
      Browse(OwnSound::kExhale);
      return true;
    case IDC_PREF_TEST:
      // Sent, not posted: the application reads the sound being tried here.
      SendToMainWndKeepingFocus(command::kTestSound);
      return true;
    case IDC_PREF_RUN_AT_LOGON:
      rules_.OnBoxClicked(PreferencesItem::kRunAtLogon);
      return true;
    case IDC_PREF_HIDE_FROM_CAPTURE:
      rules_.OnBoxClicked(PreferencesItem::kHideFromCapture);
      return true;
    default:
      return CDialog::OnCommand(id, code, control);
  }
}

void CPreferencesDlg::OnHScroll(UINT, HWND control) {
  // The scroll code is not used: dragging, paging and arrow keys are all reported alike, and
  // VolumeShown gives the position.
  if (control == volume_.GetSafeHwnd()) rules_.OnVolumeMoved();
}

void CPreferencesDlg::Browse(OwnSound sound) {
  // The common dialogs' library is loaded from the system folder only, so
  // that a file of its name beside a portable copy cannot stand in for it.
  const fw::CSystemLibrary library(L"comdlg32.dll");
  // The function lives in the library, so library has to stay in scope until the call below has
  // returned.
  const auto getOpenFileName = library.Find<decltype(&GetOpenFileNameA)>("GetOpenFileNameA");
  // Without the function the button does nothing, and the file chosen earlier stays.
  if (getOpenFileName == nullptr) return;
  // The system dialog reads this buffer as the starting file name before it writes the choice
  // there, so it has to hold a terminated string from the start.
  char path[MAX_PATH] = {};
  OPENFILENAMEA choice = {};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = GetSafeHwnd();
  choice.lpstrFilter = kWavFilter;
  choice.lpstrFile = path;
  choice.nMaxFile = sizeof path;
  choice.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  // False for Cancel and also for a failure, such as a path too long for the buffer. Either way
  // the rules hear nothing.
  if (!getOpenFileName(&choice)) return;
  // The file is read here only to learn whether it can be used. One that cannot is still passed
  // on, with false, and the rules decide what follows.
  rules_.OnFileChosen(sound, path, ReadOwnSoundFile(path).has_value());
}

SoundStyle CPreferencesDlg::StyleShown() const {
  const auto index = SendDlgItemMessageA(GetSafeHwnd(), IDC_PREF_STYLE, CB_GETCURSEL, 0, 0);
  // CB_GETCURSEL gives -1 when nothing is selected, which counts as Off. The sign is tested before
  // the cast to an unsigned type; the four rows then allow 0 to 3.
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(kStyleTexts)) return SoundStyle::kOff;
  return kStyleTexts[index].style;
}

void CPreferencesDlg::ShowStyle(SoundStyle style) {
  // The row is looked up, not computed from the style's value, so only the table sets the order. A
  // style missing from it leaves the selection alone. CB_SETCURSEL sends no CBN_SELCHANGE, so this
  // does not come back as a choice of the user.
  for (std::size_t i = 0; i < std::size(kStyleTexts); ++i)
    if (kStyleTexts[i].style == style) SendDlgItemMessageA(GetSafeHwnd(), IDC_PREF_STYLE, CB_SETCURSEL, i, 0);
}

int CPreferencesDlg::VolumeShown() const { return volume_.Position(); }

void CPreferencesDlg::ShowVolume(int volume) { volume_.SetPosition(volume); }

void CPreferencesDlg::ShowFile(OwnSound sound, const std::string& path) {
  SetItemText(sound == OwnSound::kInhale ? IDC_PREF_INHALE_FILE : IDC_PREF_EXHALE_FILE, path);
}

bool CPreferencesDlg::IsTicked(PreferencesItem box) const {
  return IsDlgButtonChecked(GetSafeHwnd(), IdOf(box)) == BST_CHECKED;
}

void CPreferencesDlg::Tick(PreferencesItem box, bool ticked) {
  // Setting the state this way sends no BN_CLICKED, so the rules can tick a box without
  // OnBoxClicked being called in turn.
  CheckDlgButton(GetSafeHwnd(), IdOf(box), ticked ? BST_CHECKED : BST_UNCHECKED);
}

void CPreferencesDlg::Enable(PreferencesItem item, bool enabled) { EnableWindow(Item(IdOf(item)), enabled); }

void CPreferencesDlg::ShowNote(PreferencesNote note, const std::string& text) {
  SetItemText(IdOf(note), text);
}
