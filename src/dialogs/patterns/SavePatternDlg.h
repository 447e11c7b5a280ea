#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Dialog.h"
#include "PatternKeeper.h"
#include "SavePatternRules.h"

// The Save Pattern dialog: a name for the current rate and pattern, and the
// user's saved patterns with Delete. It writes only what keeper keeps; the
// pattern that plays is not touched.
class CSavePatternDlg : public fw::CDialog, private CSavePatternControls {
 public:
  // keeper must outlive the dialog.
  explicit CSavePatternDlg(CPatternKeeper& keeper);

  // Called before the dialog is shown.
  void SetPattern(const BreathingPattern& pattern) { rules_.SetPattern(pattern); }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  void OnOK() override;

 private:
  std::string NameText() const override;
  void SetNameText(const std::string& text) override;
  void ListNames(const std::vector<std::string>& names) override;
  std::optional<std::size_t> SelectedRow() const override;
  void EnableSave(bool enabled) override;
  void EnableDelete(bool enabled) override;
  void ShowSummary(const std::string& text) override;
  bool Ask(const std::string& question) override;
  void Tell(const std::string& message) override;

  CSavePatternRules rules_;
};
