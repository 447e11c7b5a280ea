/*
 * Holds a working copy of the preferences and keeps it in step with the dialog: FillControls
 * pushes the copy into the controls, and the handlers bring the user's changes back into it for
 * GetPreferences to hand out. The device and capture flags must be set before FillControls, which
 * reads both. Which sound controls are enabled follows from the stored style, so a change of style
 * ends in EnableForStyle.
 */
#include "PreferencesRules.h"

void CPreferencesRules::FillControls() {
  // Cleared in the copy and not just on screen, so GetPreferences returns false even if the user
  // never touches the box.
  if (!captureExclusionWorks_) preferences_.hideFromCapture = false;
  controls_.ShowStyle(preferences_.sound.style);
  controls_.ShowVolume(preferences_.sound.volume);
  controls_.ShowFile(OwnSound::kInhale, preferences_.sound.inhaleFile);
  controls_.ShowFile(OwnSound::kExhale, preferences_.sound.exhaleFile);
  controls_.Tick(PreferencesItem::kRunAtLogon, preferences_.runAtLogon);
  controls_.Tick(PreferencesItem::kHideFromCapture, preferences_.hideFromCapture);
  controls_.Enable(PreferencesItem::kHideFromCapture, captureExclusionWorks_);
  controls_.ShowNote(PreferencesNote::kCapture, captureExclusionWorks_ ? "" : kNoCaptureExclusionNote);
  controls_.ShowNote(PreferencesNote::kDevice, deviceAvailable_ ? "" : kNoDeviceNote);
  controls_.ShowNote(PreferencesNote::kFile, "");
  EnableForStyle();
}

void CPreferencesRules::OnStyleChosen() {
  preferences_.sound.style = controls_.StyleShown();
  EnableForStyle();
}

void CPreferencesRules::OnVolumeMoved() { preferences_.sound.volume = ClampVolume(controls_.VolumeShown()); }

void CPreferencesRules::OnFileChosen(OwnSound sound, const std::string& path, bool readsAsWav) {
  // A refusal leaves the stored path and the file box alone; its note stays until a file is
  // accepted or the controls are filled again.
  if (!readsAsWav) {
    controls_.ShowNote(PreferencesNote::kFile, kFileRefusedNote);
    return;
  }
  (sound == OwnSound::kInhale ? preferences_.sound.inhaleFile : preferences_.sound.exhaleFile) = path;
  controls_.ShowFile(sound, path);
  controls_.ShowNote(PreferencesNote::kFile, "");
}

void CPreferencesRules::OnBoxClicked(PreferencesItem box) {
  if (box == PreferencesItem::kRunAtLogon) preferences_.runAtLogon = controls_.IsTicked(box);
  if (box == PreferencesItem::kHideFromCapture)
    preferences_.hideFromCapture = captureExclusionWorks_ && controls_.IsTicked(box);
}

void CPreferencesRules::EnableForStyle() {
  // A style that is neither kOwn nor kOff greys the four file controls but leaves the volume
  // usable.
  const bool own = preferences_.sound.style == SoundStyle::kOwn;
  const bool sounds = preferences_.sound.style != SoundStyle::kOff;
  for (const PreferencesItem item : {PreferencesItem::kInhaleFile, PreferencesItem::kInhaleBrowse,
                                     PreferencesItem::kExhaleFile, PreferencesItem::kExhaleBrowse})
    controls_.Enable(item, own);
  controls_.Enable(PreferencesItem::kVolume, sounds);
  controls_.Enable(PreferencesItem::kTest, sounds && deviceAvailable_);
}
