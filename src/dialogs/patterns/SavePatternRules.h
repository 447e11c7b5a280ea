#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "BreathingPattern.h"
#include "PatternKeeper.h"
#include "SavedPatterns.h"

// What the save rules need of the Save Pattern dialog's controls.
class CSavePatternControls {
 public:
  [[nodiscard]] virtual std::string NameText() const = 0;
  virtual void SetNameText(const std::string& text) = 0;
  // Replaces the list's rows with these, none selected.
  virtual void ListNames(const std::vector<std::string>& names) = 0;
  [[nodiscard]] virtual std::optional<std::size_t> SelectedRow() const = 0;
  virtual void EnableSave(bool enabled) = 0;
  virtual void EnableDelete(bool enabled) = 0;
  virtual void ShowSummary(const std::string& text) = 0;
  // A question with Yes and No; true for Yes.
  [[nodiscard]] virtual bool Ask(const std::string& question) = 0;
  virtual void Tell(const std::string& message) = 0;

 protected:
  ~CSavePatternControls() = default;
};

// The rules of the Save Pattern dialog: the current rate and pattern saved
// under a name the user gives, and the user's saved patterns listed with a
// Delete button. A name is kept without the blanks around it and holds 1 to
// 40 characters; a built-in pattern's name and the name of a value that is
// not a pattern cannot be taken; a saved pattern's name asks before its
// pattern is replaced; a 31st pattern is refused. Delete removes the chosen
// pattern at once, after asking.
class CSavePatternRules {
 public:
  CSavePatternRules(CSavePatternControls& controls, CPatternKeeper& keeper)
      : controls_(controls), keeper_(keeper) {}
  CSavePatternRules(const CSavePatternRules&) = delete;
  CSavePatternRules& operator=(const CSavePatternRules&) = delete;

  // What Save saves; called before the dialog is shown.
  void SetPattern(const BreathingPattern& pattern) { pattern_ = pattern; }

  void FillControls();
  void OnNameChanged();
  void OnSelectionChanged();
  void OnDelete();
  // Saves the pattern; true when it was saved and the dialog may close.
  [[nodiscard]] bool OnSave();

 private:
  void ListSaved();

  CSavePatternControls& controls_;
  CPatternKeeper& keeper_;
  BreathingPattern pattern_;
  SavedPatterns saved_;
};
