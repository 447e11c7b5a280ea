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
  // One Special Modes dialog at a time: a second request brings the open one
  // (or the Your Special Mode dialog over it) forward.
  if (openModesDlg != nullptr) {
    openModesDlg->BringToFront();
    return;
  }
  const ModeSet kept = Pattern();
  const command_line::CBlockingDialog blocking(blockingDialogs_);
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
  if (openYsmDlg != nullptr) {
    openYsmDlg->BringToFront();
    return;
  }
  LoadModeSet(kYourSpecialModePrefix);
  const ModeSet kept = Pattern();
  {
    const command_line::CBlockingDialog blocking(blockingDialogs_);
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
