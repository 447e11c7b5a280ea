#pragma once

#include "AppPart.h"
#include "BlockingDialogs.h"
#include "CommandIds.h"
#include "PartHost.h"
#include "SavePatternIds.h"
#include "SavedPatterns.h"

class CSavePatternDlg;

// Named patterns: the built-ins and the user's own, chosen from the tray
// menu's Patterns or the command line, and the dialog that saves the
// current one.
class CPatternsPart final : public CAppPart {
 public:
  CPatternsPart(CPartHost& host, command_line::CBlockingDialogs& blocking)
      : host_(host), blocking_(blocking) {}
  CPatternsPart(const CPatternsPart&) = delete;
  CPatternsPart& operator=(const CPatternsPart&) = delete;

  [[nodiscard]] bool OwnsCommand(UINT id) const override {
    return command::range::kBuiltInPatterns.Holds(id) || command::range::kSavePattern.Holds(id) ||
           command::range::kSavedPatterns.Holds(id);
  }
  void OnCommand(UINT id) override;
  [[nodiscard]] UINT DialogOf(UINT id) const override {
    return id == command::kSavePattern ? IDD_SAVE_PATTERN : 0;
  }
  // The Patterns sub-menu of the tray menu about to show.
  void PrepareTrayMenu(HMENU popup) override;
  // A pattern the request names that is neither built in nor saved.
  [[nodiscard]] std::optional<command_line::Answer> RefusalOf(
      const command_line::Request& request) const override;
  void RunRequest(const command_line::Request& request) override;

  // A pattern is chosen only while no dialog is open whose OK or Cancel
  // would write over it, or save another.
  [[nodiscard]] bool PatternsAreChoosable() const;
  void SavePatternAs();

  // Set while the dialog is open, so that a second request brings it forward.
  CSavePatternDlg* openSavePatternDlg = nullptr;

 private:
  CPartHost& host_;
  command_line::CBlockingDialogs& blocking_;
  // The user's patterns as the Patterns menu last showed them: its commands
  // choose from these.
  SavedPatterns shownPatterns_;
};
