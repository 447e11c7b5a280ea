#include "PatternsPart.h"

#include "PatternMenu.h"
#include "PatternStore.h"
#include "PatternsMenu.h"
#include "SavePatternDlg.h"

void CPatternsPart::OnCommand(UINT id) {
  if (id == command::kSavePattern) {
    SavePatternAs();
    return;
  }
  const std::optional<BreathingPattern> chosen = PatternOfCommand(id, shownPatterns_);
  // The menu greys its items meanwhile; a command sent from elsewhere is
  // refused the same way.
  if (chosen && PatternsAreChoosable()) host_.ChoosePattern(*chosen);
}

void CPatternsPart::PrepareTrayMenu(HMENU popup) {
  shownPatterns_ = CPatternStore().Offered();
  FillPatternsSubmenu(popup, PatternMenuItems(shownPatterns_, host_.CurrentPattern()),
                      PatternsAreChoosable());
}

std::optional<command_line::Answer> CPatternsPart::RefusalOf(const command_line::Request& request) const {
  if (request.patternName && !PatternCalled(*request.patternName, CPatternStore().Saved()))
    return command_line::Answer::kUnknownPattern;
  return std::nullopt;
}

void CPatternsPart::RunRequest(const command_line::Request& request) {
  if (!request.patternName) return;
  if (const std::optional<BreathingPattern> pattern =
          PatternCalled(*request.patternName, CPatternStore().Saved()))
    host_.ChoosePattern(*pattern);
}

bool CPatternsPart::PatternsAreChoosable() const {
  return !host_.BreathingDialogOpen() && openSavePatternDlg == nullptr;
}

void CPatternsPart::SavePatternAs() {
  CPatternStore store;
  CSavePatternDlg dialog(store);
  dialog.SetPattern(host_.CurrentPattern());
  // A pattern chosen meanwhile would not be the one the dialog saves.
  const command_line::CBlockingDialog blocking(blocking_, command_line::Dialog::kSavePattern);
  openSavePatternDlg = &dialog;
  static_cast<void>(dialog.DoModal());
  openSavePatternDlg = nullptr;
}
