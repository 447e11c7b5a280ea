#pragma once

#include "AppPart.h"
#include "BlockingDialogs.h"
#include "BreathSound.h"
#include "CommandIds.h"
#include "PacerController.h"
#include "PartHost.h"
#include "Preferences.h"
#include "PreferencesIds.h"

class CPreferencesDlg;

// Preferences: the breath sounds, the start at log-on and the pacer's hiding
// from capture; what the store holds of them and when they are applied. The
// sound follows the pacer: its phase changes, its stops and its sight.
class CPreferencesPart final : public CAppPart {
 public:
  CPreferencesPart(CPartHost& host, CPacerController& pacer, command_line::CBlockingDialogs& blocking)
      : host_(host), pacer_(pacer), blocking_(blocking) {}
  CPreferencesPart(const CPreferencesPart&) = delete;
  CPreferencesPart& operator=(const CPreferencesPart&) = delete;

  [[nodiscard]] bool OwnsCommand(UINT id) const override {
    return command::range::kPreferences.Holds(id) || command::range::kPreferencesButtons.Holds(id);
  }
  void OnCommand(UINT id) override;
  [[nodiscard]] UINT DialogOf(UINT id) const override {
    return id == command::kPreferences ? IDD_PREFERENCES : 0;
  }
  // A pacer window made only now is hidden from capture as chosen.
  void OnPacerStarted() override { ApplyPreferences(); }
  // A cue that sounds ends with the pacer; a new pacer starts a breath of
  // its own.
  void OnPacerStopping() override { sound.OnPacerStopped(); }
  // A stopped pacer reports no phase and its sound is stopped already: only
  // what hides a pacer that plays silences it.
  void OnPacerSightChanged() override;
  void OnPhaseEntered(PhaseState entered) override;
  // As Preferences' OK with the request's sound and volume chosen.
  void RunRequest(const command_line::Request& request) override;

  // Start-up's reading of the store, and the pacer's sound and capture set
  // from it.
  void LoadPreferences();
  void SavePreferences() const;
  // Hands the sound its choice and tells the pacer window whether to hide
  // from capture.
  void ApplyPreferences();
  void ShowPreferences();
  // Command 1061: the open Preferences dialog's sound, once each way.
  void TestSound();
  // What OK in Preferences makes lasting: the store, the Run entry, and the
  // sound and capture applied.
  void AcceptPreferences(const Preferences& accepted);

  // The sound, the start at log-on and the capture, as last accepted.
  Preferences preferences;
  // The pacer's breath cues, driven by its phase changes.
  CBreathSound sound;
  // Set while the dialog is open, so that a second request brings it forward.
  CPreferencesDlg* openPreferencesDlg = nullptr;

 private:
  CPartHost& host_;
  CPacerController& pacer_;
  command_line::CBlockingDialogs& blocking_;
};
