/*
 * Decides what may be saved, replaced or deleted, reaching the window only through controls_ and
 * the store only through keeper_. ListSaved reads the store into saved_ and lists its names, and a
 * selected row is then an index into saved_. OnSave reads the store again and goes through its
 * refusals before it writes anything.
 */
#include "SavePatternRules.h"

#include "PatternName.h"
#include "PatternText.h"

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

void CSavePatternRules::FillControls() {
  ListSaved();
  controls_.ShowSummary(
      IsSavable(pattern_) ? "Saves " + PatternSummary(pattern_) + "."
                          : "The current pattern is outside the limits of the dialogs and cannot be saved.");
  // Called directly to give Save its first state, before the user has typed anything.
  OnNameChanged();
}

void CSavePatternRules::OnNameChanged() {
  // Blanks alone leave no name after tidying, so they keep Save disabled.
  controls_.EnableSave(IsSavable(pattern_) && TidyPatternName(controls_.NameText()).has_value());
}

void CSavePatternRules::OnSelectionChanged() {
  const std::optional<std::size_t> row = controls_.SelectedRow();
  // A row is checked against the patterns held, so none is looked up past their end.
  const bool chosen = row && *row < saved_.patterns.size();
  controls_.EnableDelete(chosen);
  // A saved pattern's name in the box is the start of replacing it.
  if (chosen) controls_.SetNameText(saved_.patterns[*row].name);
}

void CSavePatternRules::OnDelete() {
  const std::optional<std::size_t> row = controls_.SelectedRow();
  if (!row || *row >= saved_.patterns.size()) return;
  const std::string name = saved_.patterns[*row].name;
  if (!controls_.Ask("Delete the pattern " + Quoted(name) + "?")) return;
  if (!keeper_.Delete(name)) controls_.Tell("The pattern " + Quoted(name) + " could not be deleted.");
  // Listed again after a failure too, so that the rows show what the store holds now. This also
  // disables Delete until a row is chosen.
  ListSaved();
}

bool CSavePatternRules::OnSave() {
  const std::optional<std::string> name = TidyPatternName(controls_.NameText());
  // The same test as in OnNameChanged, so a call that arrives while Save is disabled saves
  // nothing.
  if (!name || !IsSavable(pattern_)) return false;
  // Read again: what is kept may have changed since the list was shown.
  saved_ = keeper_.Saved();
  // The tidied name is tested here and saved below, so blanks around a built-in name do not get it
  // past this test.
  if (IsBuiltInPatternName(*name)) {
    controls_.Tell(Quoted(*name) + " is the name of a built-in pattern. Choose another name.");
    return false;
  }
  // Settled before anything is written, so that a pattern does not overwrite a setting of another
  // kind.
  if (saved_.NameIsTakenByOther(*name)) {
    controls_.Tell("The settings hold a value named " + Quoted(*name) +
                   " that is not one of your patterns. Choose another name.");
    return false;
  }
  // A value keeps the name it was made with, whatever the case of the name
  // it is written under again.
  if (const NamedPattern* existing = saved_.Named(*name)) {
    if (!controls_.Ask("A pattern named " + Quoted(existing->name) + " is saved already. Replace it?"))
      return false;
  } else if (saved_.IsFull()) {
    // Reached only for a new name: with 30 patterns saved, replacing one still leaves 30 and is
    // allowed.
    controls_.Tell("At most " + std::to_string(kMostSavedPatterns) +
                   " patterns can be saved. Delete one to make room.");
    return false;
  }
  if (!keeper_.Save(*name, pattern_)) {
    controls_.Tell("The pattern " + Quoted(*name) + " could not be saved.");
    return false;
  }
  return true;
}

void CSavePatternRules::ListSaved() {
  saved_ = keeper_.Saved();
  std::vector<std::string> names;
  for (const NamedPattern& pattern : saved_.patterns) names.push_back(pattern.name);
  controls_.ListNames(names);
  controls_.EnableDelete(false);
}
