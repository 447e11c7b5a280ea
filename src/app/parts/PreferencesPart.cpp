// Preferences: the breath sounds, the start at log-on and the pacer's hiding
// from capture; what the store holds of them and when they are applied.
#include "PreferencesPart.h"

#include "CaptureExclusion.h"
#include "PreferencesDlg.h"
#include "RunAtLogon.h"
#include "SettingsFormat.h"
#include "SettingsStore.h"

void CPreferencesPart::LoadPreferences() {
  const CSettingsKey key = CSettingsStore().OpenForReading();
  preferences.sound.style = ReadSoundStyle(key.ReadText(kSoundStyleValue));
  preferences.sound.volume = ReadSoundVolume(key.ReadText(kSoundVolumeValue));
  preferences.sound.inhaleFile = key.ReadText(kInhaleSoundFileValue);
  preferences.sound.exhaleFile = key.ReadText(kExhaleSoundFileValue);
  preferences.hideFromCapture = ReadFlag(key.ReadText(kHideFromCaptureValue));
  // The Run entry is the installer's as much as ours: it is read where it is.
  preferences.runAtLogon = run_at_logon::IsOn();
  ApplyPreferences();
}

void CPreferencesPart::SavePreferences() const {
  const CSettingsKey key = CSettingsStore().OpenForWriting();
  key.WriteText(kSoundStyleValue, SoundStyleName(preferences.sound.style));
  key.WriteText(kSoundVolumeValue, WholeText(preferences.sound.volume));
  key.WriteText(kInhaleSoundFileValue, preferences.sound.inhaleFile);
  key.WriteText(kExhaleSoundFileValue, preferences.sound.exhaleFile);
  key.WriteText(kHideFromCaptureValue, FlagText(preferences.hideFromCapture));
}

void CPreferencesPart::ApplyPreferences() {
  sound.Choose(preferences.sound);
  // The pacer window outlives every restart; without one there is nothing to
  // hide until the next start, which applies this again.
  if (pacer_.Window().Handle() != nullptr)
    static_cast<void>(capture_exclusion::Exclude(pacer_.Window().Handle(), preferences.hideFromCapture));
}

void CPreferencesPart::AcceptPreferences(const Preferences& accepted) {
  if (accepted.runAtLogon != preferences.runAtLogon) {
    if (accepted.runAtLogon)
      run_at_logon::TurnOn(host_.ProgramPath());
    else
      run_at_logon::TurnOff();
  }
  preferences = accepted;
  preferences.runAtLogon = run_at_logon::IsOn();
  SavePreferences();
  ApplyPreferences();
}

void CPreferencesPart::ShowPreferences() {
  // The Run entry may have changed since start-up, by the installer.
  preferences.runAtLogon = run_at_logon::IsOn();
  CPreferencesDlg dialog;
  dialog.SetPreferences(preferences);
  dialog.SetDeviceAvailable(sound.DeviceAvailable());
  // Tried on the frame, which shows nothing that capture could take.
  dialog.SetCaptureExclusionWorks(host_.FrameWindow() != nullptr &&
                                  capture_exclusion::Works(host_.FrameWindow()));
  // A sound or volume asked for meanwhile would be undone by OK or Cancel.
  const command_line::CBlockingDialog blocking(blocking_, command_line::Dialog::kPreferences);
  openPreferencesDlg = &dialog;
  const bool accepted = dialog.DoModal() == IDOK;
  openPreferencesDlg = nullptr;
  // A test that still sounds ends with the dialog, OK or Cancel.
  sound.EndTest();
  if (accepted) AcceptPreferences(dialog.GetPreferences());
}

void CPreferencesPart::TestSound() {
  if (openPreferencesDlg != nullptr)
    static_cast<void>(sound.Test(openPreferencesDlg->GetPreferences().sound));
}

void CPreferencesPart::OnCommand(UINT id) {
  if (id == command::kPreferences) ShowPreferences();
  if (id == command::kTestSound) TestSound();
}

void CPreferencesPart::OnPacerSightChanged() {
  if (pacer_.Window().IsPaused() || pacer_.Window().IsPausedByUser())
    sound.OnPacerUnseen();
  else
    sound.OnPacerSeen();
}

void CPreferencesPart::OnPhaseEntered(PhaseState entered) {
  sound.OnPhaseEntered(entered, pacer_.Window().ShownPhaseMs());
}

void CPreferencesPart::RunRequest(const command_line::Request& request) {
  if (!request.ChangesSound()) return;
  Preferences accepted = preferences;
  accepted.sound.style = request.soundStyle.value_or(accepted.sound.style);
  accepted.sound.volume = request.soundVolume.value_or(accepted.sound.volume);
  AcceptPreferences(accepted);
}
