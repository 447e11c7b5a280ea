#include "HalcyraApp.h"
#include "SettingsFormat.h"
#include "SpecialModesDlg.h"
#include "YourSpecialModeDlg.h"

namespace {

template <typename Dialog>
void WritePattern(Dialog& dialog, const ModeSet& pattern) {
  dialog.SetInhaleTenths(pattern.inhale);
  dialog.SetExhaleTenths(pattern.exhale);
  dialog.SetPauseInMs(pattern.pauseIn);
  dialog.SetPauseExMs(pattern.pauseEx);
}

template <typename Dialog>
ModeSet PatternOf(const Dialog& dialog) {
  return {dialog.GetInhaleTenths(), dialog.GetExhaleTenths(), dialog.GetPauseInMs(), dialog.GetPauseExMs()};
}

void Apply(CHalcyraApp& app, const ModeSet& pattern) {
  app.ApplyPattern(pattern.inhale, pattern.exhale, pattern.pauseIn, pattern.pauseEx);
}

}  // namespace

ModeSet CHalcyraApp::PatternToPlay() const {
  return openModesDlg != nullptr ? PatternOf(*openModesDlg) : Pattern();
}

void CHalcyraApp::WritePatternIntoModesDlg() {
  if (openModesDlg != nullptr) WritePattern(*openModesDlg, Pattern());
}

void CHalcyraApp::SpecialModes() {
  const ModeSet kept = Pattern();
  const command_line::CBlockingDialog blocking(blockingDialogs_, command_line::Dialog::kSpecialModes);
  CSpecialModesDlg dialog;
  WritePattern(dialog, kept);
  // The mode commands write their mode into the dialog through this, and
  // every pattern played while it is open is the dialog's.
  openModesDlg = &dialog;
  if (dialog.DoModal() == IDOK) {
    // Each button already played its set: nothing is applied here.
    AcceptPattern(PatternOf(dialog));
  } else {
    SetPattern(kept);
    WritePattern(dialog, kept);
    Apply(*this, PatternToPlay());
  }
  openModesDlg = nullptr;
}

void CHalcyraApp::YourSpecialMode() {
  LoadModeSet(kYourSpecialModePrefix);
  const ModeSet kept = Pattern();
  {
    const command_line::CBlockingDialog blocking(blockingDialogs_, command_line::Dialog::kYourSpecialMode);
    CYourSpecialModeDlg dialog;
    WritePattern(dialog, kept);
    openYsmDlg = &dialog;
    // Opened from Special Modes, that dialog owns this one and waits,
    // disabled, until it closes.
    const HWND owner = openModesDlg != nullptr ? openModesDlg->GetSafeHwnd() : nullptr;
    if (dialog.DoModal(owner) == IDOK) {
      SetPattern(PatternOf(dialog));
      SaveYourSpecialMode();
    } else {
      SetPattern(kept);
    }
    openYsmDlg = nullptr;
  }
  WritePatternIntoModesDlg();
  Apply(*this, PatternToPlay());
}

void CHalcyraApp::PreviewPattern() {
  Apply(*this, openYsmDlg != nullptr ? PatternOf(*openYsmDlg) : Pattern());
}
