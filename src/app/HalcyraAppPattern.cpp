#include "HalcyraApp.h"
#include "PacerHandover.h"
#include "SettingsStore.h"

void CHalcyraApp::SetPattern(const ModeSet& pattern) {
  inhale = pattern.inhale;
  exhale = pattern.exhale;
  pauseIn = pattern.pauseIn;
  pauseEx = pattern.pauseEx;
}

void CHalcyraApp::ApplyRate(int rate) {
  // A preview of the rate already playing would only make the shape flicker.
  if (!engineStarted || !running || rate == appliedBpm) return;
  appliedBpm = rate;
  animWnd.SetRate(pacer_handover::Rate(rate));
  RestartPacer();
}

void CHalcyraApp::ApplyPattern(int newInhale, int newExhale, int newPauseIn, int newPauseEx) {
  if (!engineStarted || !running) return;
  if (newInhale == appliedInhale && newExhale == appliedExhale && newPauseIn == appliedPauseIn &&
      newPauseEx == appliedPauseEx)
    return;
  appliedInhale = newInhale;
  appliedExhale = newExhale;
  appliedPauseIn = newPauseIn;
  appliedPauseEx = newPauseEx;
  // The exhale takes the rest of each breath, so only the inhale's share is
  // handed over; the pause after the exhale comes first.
  animWnd.SetInhalePercent(pacer_handover::InhalePercent(newInhale));
  animWnd.SetPauses(pacer_handover::Pause(newPauseEx), pacer_handover::Pause(newPauseIn));
  RestartPacer();
}

void CHalcyraApp::LoadModeSet(const char* prefix) {
  // A store that cannot be opened leaves the pattern as it is.
  ModeSet set = Pattern();
  if (CSettingsStore().ReadModeSet(prefix, set)) SetPattern(set);
  // An open Special Modes dialog holds the mode being tried, and plays it.
  WritePatternIntoModesDlg();
  const ModeSet played = PatternToPlay();
  ApplyPattern(played.inhale, played.exhale, played.pauseIn, played.pauseEx);
}
