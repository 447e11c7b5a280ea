// The breathing pattern and the rate, the special modes, and the flows of
// their dialogs.
#include "ChangeRateDlg.h"
#include "HalcyraApp.h"
#include "SettingsFormat.h"
#include "SettingsStore.h"
#include "SpecialModesDlg.h"
#include "StoredValueLimits.h"
#include "YourSpecialModeDlg.h"

void CHalcyraApp::SetPattern(const ModeSet& pattern) {
  inhale = pattern.inhale;
  exhale = pattern.exhale;
  pauseIn = pattern.pauseIn;
  pauseEx = pattern.pauseEx;
}

void CHalcyraApp::AcceptRate(int rate) {
  bpm = rate;
  SaveRate();
}

void CHalcyraApp::AcceptPattern(const ModeSet& pattern) {
  SetPattern(pattern);
  SavePattern();
  WritePacerSettings();
}

void CHalcyraApp::ApplyRate(int rate) {
  PacerState wanted = pacer.Applied();
  wanted.rate = rate;
  pacer.Apply(wanted);
}

void CHalcyraApp::ApplyPattern(int newInhale, int newExhale, int newPauseIn, int newPauseEx) {
  PacerState wanted = pacer.Applied();
  wanted.pattern = {newInhale, newExhale, newPauseIn, newPauseEx};
  pacer.Apply(wanted);
}

void CHalcyraApp::LoadModeSet(const char* prefix) {
  // A store that cannot be opened leaves the pattern as it is.
  ModeSet set = Pattern();
  if (CSettingsStore().ReadModeSet(prefix, set)) SetPattern(stored_value_limits::Pattern(set));
  // An open Special Modes dialog holds the mode being tried, and plays it.
  WritePatternIntoModesDlg();
  const ModeSet played = PatternToPlay();
  ApplyPattern(played.inhale, played.exhale, played.pauseIn, played.pauseEx);
}

void CHalcyraApp::ChoosePattern(const BreathingPattern& pattern) {
  AcceptRate(pattern.rate);
  AcceptPattern(pattern.set);
  PacerState wanted = pacer.Applied();
  wanted.rate = bpm;
  wanted.pattern = Pattern();
  pacer.Apply(wanted);
}

bool CHalcyraApp::BreathingDialogOpen() const {
  return openRateDlg != nullptr || openModesDlg != nullptr || openYsmDlg != nullptr;
}

void CHalcyraApp::ChangeRate() {
  const int keptBpm = bpm;
  {
    const command_line::CBlockingDialog blocking(BlockingDialogs(), command_line::Dialog::kChangeRate);
    CChangeRateDlg dialog;
    dialog.SetRateHundredths(bpm);
    // Preview's command reads the rate being tried through this while the
    // dialog runs.
    openRateDlg = &dialog;
    if (dialog.DoModal() == IDOK) {
      AcceptRate(dialog.GetRateHundredths());
    } else {
      bpm = keptBpm;
    }
    openRateDlg = nullptr;
  }
  // After OK this applies a rate that was not previewed; after any other end
  // it undoes a preview.
  ApplyRate(bpm);
}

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
  const command_line::CBlockingDialog blocking(BlockingDialogs(), command_line::Dialog::kSpecialModes);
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
    const command_line::CBlockingDialog blocking(BlockingDialogs(), command_line::Dialog::kYourSpecialMode);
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
