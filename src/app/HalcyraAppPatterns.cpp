// Named patterns: the built-ins and the user's own, chosen from the tray
// menu or the command line, and the dialog that saves the current one.
#include "CommandIds.h"
#include "HalcyraApp.h"
#include "PatternMenu.h"
#include "PatternStore.h"
#include "PatternsMenu.h"
#include "SavePatternDlg.h"

bool CHalcyraApp::OnPatternCommand(UINT id) {
  if (id == command::kSavePattern) {
    SavePatternAs();
    return true;
  }
  const std::optional<BreathingPattern> chosen = PatternOfCommand(id, shownPatterns_);
  if (!chosen) return false;
  // The menu greys its items meanwhile; a command sent from elsewhere is
  // refused the same way.
  if (PatternsAreChoosable()) ChoosePattern(*chosen);
  return true;
}

void CHalcyraApp::ChoosePattern(const BreathingPattern& pattern) {
  AcceptRate(pattern.rate);
  AcceptPattern(pattern.set);
  PacerState wanted = pacer.Applied();
  wanted.rate = bpm;
  wanted.pattern = Pattern();
  pacer.Apply(wanted);
}

void CHalcyraApp::FillPatternsMenu(HMENU trayPopup) {
  shownPatterns_ = CPatternStore().Offered();
  FillPatternsSubmenu(trayPopup, PatternMenuItems(shownPatterns_, CurrentPattern()), PatternsAreChoosable());
}

bool CHalcyraApp::PatternsAreChoosable() const {
  return openRateDlg == nullptr && openModesDlg == nullptr && openYsmDlg == nullptr &&
         openSavePatternDlg == nullptr;
}

void CHalcyraApp::SavePatternAs() {
  CPatternStore store;
  CSavePatternDlg dialog(store);
  dialog.SetPattern(CurrentPattern());
  // A pattern chosen meanwhile would not be the one the dialog saves.
  const command_line::CBlockingDialog blocking(blockingDialogs_, command_line::Dialog::kSavePattern);
  openSavePatternDlg = &dialog;
  static_cast<void>(dialog.DoModal());
  openSavePatternDlg = nullptr;
}
