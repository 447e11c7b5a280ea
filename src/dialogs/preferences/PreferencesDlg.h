#pragma once

#include <windows.h>

#include <string>

#include "Dialog.h"
#include "PreferencesRules.h"
#include "SliderCtrl.h"

// The Preferences dialog: the breath sounds with their volume and own files,
// the start at log-on and the pacer's hiding from capture. Test sends its
// command while the dialog stays open; the application reads the sound being
// tried from here.
class CPreferencesDlg : public fw::CDialog, private CPreferencesControls {
 public:
  CPreferencesDlg();

  // Called before the dialog is shown.
  void SetPreferences(const Preferences& preferences) { rules_.SetPreferences(preferences); }
  void SetDeviceAvailable(bool available) { rules_.SetDeviceAvailable(available); }
  void SetCaptureExclusionWorks(bool works) { rules_.SetCaptureExclusionWorks(works); }
  // What is being tried: read by Test's handler and after OK.
  [[nodiscard]] const Preferences& GetPreferences() const { return rules_.GetPreferences(); }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  void OnHScroll(UINT code, HWND control) override;

 private:
  SoundStyle StyleShown() const override;
  void ShowStyle(SoundStyle style) override;
  int VolumeShown() const override;
  void ShowVolume(int volume) override;
  void ShowFile(OwnSound sound, const std::string& path) override;
  bool IsTicked(PreferencesItem box) const override;
  void Tick(PreferencesItem box, bool ticked) override;
  void Enable(PreferencesItem item, bool enabled) override;
  void ShowNote(PreferencesNote note, const std::string& text) override;

  void FillStyleList();
  void Browse(OwnSound sound);

  fw::CSliderCtrl volume_;
  CPreferencesRules rules_{*this};
};
