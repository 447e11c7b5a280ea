/*
 * Checks which preferences are shown, which controls are greyed and which notes appear, using maps
 * and plain fields as the dialog. A test hands in preferences and, where needed, what the machine
 * can do, and then calls FillControls. After that it changes a control and calls the matching
 * handler, since the fake notifies nobody, and looks at both the controls and GetPreferences. The
 * two can differ from what was asked for when a file is refused or capture exclusion does not
 * work.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PreferencesRules.h"

namespace {

// The dialog's controls as plain values.
class FakeControls : public CPreferencesControls {
 public:
  SoundStyle StyleShown() const override { return style; }
  void ShowStyle(SoundStyle shown) override { style = shown; }
  int VolumeShown() const override { return volume; }
  void ShowVolume(int shown) override { volume = shown; }
  void ShowFile(OwnSound sound, const std::string& path) override { files[sound] = path; }
  // Looks the box up with count and at because the method is const and operator[] would insert; a
  // box that was never set counts as unticked.
  bool IsTicked(PreferencesItem box) const override { return ticked.count(box) != 0 && ticked.at(box); }
  void Tick(PreferencesItem box, bool tick) override { ticked[box] = tick; }
  void Enable(PreferencesItem item, bool enable) override { enabled[item] = enable; }
  void ShowNote(PreferencesNote note, const std::string& text) override { notes[note] = text; }

  SoundStyle style = SoundStyle::kOff;
  // Lies outside the volumes the tests hand in, so the 70 expected after filling can only have
  // come from ShowVolume.
  int volume = -1;
  std::map<OwnSound, std::string> files;
  std::map<PreferencesItem, bool> ticked;
  // Read with operator[] in the tests, which gives false for an item that was never set.
  std::map<PreferencesItem, bool> enabled;
  std::map<PreferencesNote, std::string> notes;
};

// Differs between tests in the style alone; both options are on, so a test can see one of them
// being turned off.
Preferences Chosen(SoundStyle style) {
  Preferences preferences;
  preferences.sound = {style, 70, "C:\\in.wav", "C:\\out.wav"};
  preferences.runAtLogon = true;
  preferences.hideFromCapture = true;
  return preferences;
}

TEST(PreferencesRulesTest, ShowsWhatItWasHanded) {
  FakeControls controls;
  CPreferencesRules rules(controls);
  rules.SetPreferences(Chosen(SoundStyle::kTone));
  rules.FillControls();
  EXPECT_EQ(controls.style, SoundStyle::kTone);
  EXPECT_EQ(controls.volume, 70);
  EXPECT_EQ(controls.files[OwnSound::kInhale], "C:\\in.wav");
  EXPECT_EQ(controls.files[OwnSound::kExhale], "C:\\out.wav");
  EXPECT_TRUE(controls.ticked[PreferencesItem::kRunAtLogon]);
  EXPECT_TRUE(controls.ticked[PreferencesItem::kHideFromCapture]);
  // Neither SetDeviceAvailable nor SetCaptureExclusionWorks was called, so empty notes here mean
  // that the rules take both as given by default.
  EXPECT_EQ(controls.notes[PreferencesNote::kDevice], "");
  EXPECT_EQ(controls.notes[PreferencesNote::kCapture], "");
  EXPECT_EQ(rules.GetPreferences(), Chosen(SoundStyle::kTone));
}

TEST(PreferencesRulesTest, TheFilesServeOnlyOwnSoundsAndTestOnlyAStyleThatSounds) {
  FakeControls controls;
  CPreferencesRules rules(controls);
  rules.SetPreferences(Chosen(SoundStyle::kOff));
  rules.FillControls();
  EXPECT_FALSE(controls.enabled[PreferencesItem::kTest]);
  EXPECT_FALSE(controls.enabled[PreferencesItem::kVolume]);
  EXPECT_FALSE(controls.enabled[PreferencesItem::kInhaleBrowse]);
  // The fake's style is set by hand, so the rules learn of it only through OnStyleChosen, which
  // also has to refresh what is greyed.
  controls.style = SoundStyle::kOwn;
  rules.OnStyleChosen();
  for (const PreferencesItem item :
       {PreferencesItem::kInhaleFile, PreferencesItem::kInhaleBrowse, PreferencesItem::kExhaleFile,
        PreferencesItem::kExhaleBrowse, PreferencesItem::kTest, PreferencesItem::kVolume})
    EXPECT_TRUE(controls.enabled[item]) << static_cast<int>(item);
  // Bells need no files but do sound: the browse button goes grey again while Test stays enabled.
  controls.style = SoundStyle::kBells;
  rules.OnStyleChosen();
  EXPECT_FALSE(controls.enabled[PreferencesItem::kExhaleBrowse]);
  EXPECT_TRUE(controls.enabled[PreferencesItem::kTest]);
  EXPECT_EQ(rules.GetPreferences().sound.style, SoundStyle::kBells);
}

TEST(PreferencesRulesTest, WithoutADeviceTestIsGreyedAndTheNoteSaysSo) {
  FakeControls controls;
  CPreferencesRules rules(controls);
  rules.SetPreferences(Chosen(SoundStyle::kBells));
  // Comes before FillControls, after which the note and the greyed Test are expected.
  rules.SetDeviceAvailable(false);
  rules.FillControls();
  EXPECT_EQ(controls.notes[PreferencesNote::kDevice], "No sound device is available.");
  EXPECT_FALSE(controls.enabled[PreferencesItem::kTest]);
  // The style can still be chosen, for a device that comes later.
  controls.style = SoundStyle::kTone;
  // Choosing a sounding style refreshes the greying, and the missing device must still win over
  // it, so Test stays grey although the tone is taken.
  rules.OnStyleChosen();
  EXPECT_EQ(rules.GetPreferences().sound.style, SoundStyle::kTone);
  EXPECT_FALSE(controls.enabled[PreferencesItem::kTest]);
}

TEST(PreferencesRulesTest, AFileThatDoesNotReadIsRefusedAndTheOneBeforeKept) {
  FakeControls controls;
  CPreferencesRules rules(controls);
  rules.SetPreferences(Chosen(SoundStyle::kOwn));
  rules.FillControls();
  // The last argument tells whether the file could be read. With false, the shown path and the
  // stored one both stay at the earlier file and only the note changes.
  rules.OnFileChosen(OwnSound::kInhale, "C:\\song.mp3", false);
  EXPECT_EQ(controls.notes[PreferencesNote::kFile], kFileRefusedNote);
  EXPECT_EQ(controls.files[OwnSound::kInhale], "C:\\in.wav");
  EXPECT_EQ(rules.GetPreferences().sound.inhaleFile, "C:\\in.wav");
  // An accepted file clears the note left by the refusal before it, and touches the exhale path
  // only.
  rules.OnFileChosen(OwnSound::kExhale, "C:\\sigh.wav", true);
  EXPECT_EQ(controls.notes[PreferencesNote::kFile], "");
  EXPECT_EQ(controls.files[OwnSound::kExhale], "C:\\sigh.wav");
  EXPECT_EQ(rules.GetPreferences().sound.exhaleFile, "C:\\sigh.wav");
  EXPECT_EQ(rules.GetPreferences().sound.inhaleFile, "C:\\in.wav");
}

TEST(PreferencesRulesTest, TheVolumeAndTheBoxesFollowTheControls) {
  FakeControls controls;
  CPreferencesRules rules(controls);
  rules.SetPreferences(Chosen(SoundStyle::kBells));
  rules.FillControls();
  // Moving the fake's slider has no effect by itself; the rules read the new position in
  // OnVolumeMoved.
  controls.volume = 15;
  rules.OnVolumeMoved();
  controls.ticked[PreferencesItem::kRunAtLogon] = false;
  rules.OnBoxClicked(PreferencesItem::kRunAtLogon);
  controls.ticked[PreferencesItem::kHideFromCapture] = false;
  rules.OnBoxClicked(PreferencesItem::kHideFromCapture);
  EXPECT_EQ(rules.GetPreferences().sound.volume, 15);
  EXPECT_FALSE(rules.GetPreferences().runAtLogon);
  EXPECT_FALSE(rules.GetPreferences().hideFromCapture);
}

TEST(PreferencesRulesTest, WhereCaptureCannotBeRefusedTheBoxIsUntickedAndGreyed) {
  FakeControls controls;
  CPreferencesRules rules(controls);
  rules.SetPreferences(Chosen(SoundStyle::kBells));
  rules.SetCaptureExclusionWorks(false);
  // The preferences handed in ask for hiding, but filling turns that off in the stored preferences
  // as well as in the box, so GetPreferences does not return what was set.
  rules.FillControls();
  EXPECT_FALSE(controls.ticked[PreferencesItem::kHideFromCapture]);
  EXPECT_FALSE(controls.enabled[PreferencesItem::kHideFromCapture]);
  EXPECT_EQ(controls.notes[PreferencesNote::kCapture], kNoCaptureExclusionNote);
  EXPECT_FALSE(rules.GetPreferences().hideFromCapture);
  // Ticks the greyed box anyway, to show that the rules refuse the option themselves and do not
  // rely on the control being disabled.
  controls.ticked[PreferencesItem::kHideFromCapture] = true;
  rules.OnBoxClicked(PreferencesItem::kHideFromCapture);
  EXPECT_FALSE(rules.GetPreferences().hideFromCapture);
}

}  // namespace
