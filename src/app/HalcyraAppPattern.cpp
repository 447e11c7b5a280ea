#include "HalcyraApp.h"
#include "SettingsStore.h"
#include "StoredValueLimits.h"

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
