#pragma once

#include <string>

#include "Preferences.h"

// The controls of the Preferences dialog that the rules read and set.
enum class PreferencesItem {
  kStyle,
  kVolume,
  kInhaleFile,
  kInhaleBrowse,
  kExhaleFile,
  kExhaleBrowse,
  kTest,
  kRunAtLogon,
  kHideFromCapture,
};

// The dialog's one-line notes, each in a place of its own.
enum class PreferencesNote { kFile, kDevice, kCapture };

// Which of the two own sounds.
enum class OwnSound { kInhale, kExhale };

inline constexpr char kFileRefusedNote[] = "That file cannot be read as a PCM WAV sound.";
inline constexpr char kNoDeviceNote[] = "No sound device is available.";
inline constexpr char kNoCaptureExclusionNote[] =
    "This version of Windows cannot hide a window from capture.";

// What the rules need of the dialog's controls.
class CPreferencesControls {
 public:
  [[nodiscard]] virtual SoundStyle StyleShown() const = 0;
  virtual void ShowStyle(SoundStyle style) = 0;
  [[nodiscard]] virtual int VolumeShown() const = 0;
  virtual void ShowVolume(int volume) = 0;
  virtual void ShowFile(OwnSound sound, const std::string& path) = 0;
  [[nodiscard]] virtual bool IsTicked(PreferencesItem box) const = 0;
  virtual void Tick(PreferencesItem box, bool ticked) = 0;
  virtual void Enable(PreferencesItem item, bool enabled) = 0;
  // An empty text clears the note.
  virtual void ShowNote(PreferencesNote note, const std::string& text) = 0;

 protected:
  ~CPreferencesControls() = default;
};

// The value rules of the Preferences dialog. The file boxes and their Browse
// buttons serve only "My own sounds", and Test only a style that sounds on a
// device that is there; a file that does not read as a PCM WAV sound is
// refused, the one before it kept. Where the system cannot hide a window
// from capture, that box stays unticked and greyed.
class CPreferencesRules {
 public:
  explicit CPreferencesRules(CPreferencesControls& controls) : controls_(controls) {}
  CPreferencesRules(const CPreferencesRules&) = delete;
  CPreferencesRules& operator=(const CPreferencesRules&) = delete;

  // Handed in before the dialog shows.
  void SetPreferences(const Preferences& preferences) { preferences_ = preferences; }
  void SetDeviceAvailable(bool available) { deviceAvailable_ = available; }
  void SetCaptureExclusionWorks(bool works) { captureExclusionWorks_ = works; }
  [[nodiscard]] const Preferences& GetPreferences() const { return preferences_; }

  void FillControls();
  void OnStyleChosen();
  void OnVolumeMoved();
  // readsAsWav says whether the file at path was read as a PCM WAV sound.
  void OnFileChosen(OwnSound sound, const std::string& path, bool readsAsWav);
  void OnBoxClicked(PreferencesItem box);

 private:
  void EnableForStyle();

  CPreferencesControls& controls_;
  Preferences preferences_;
  bool deviceAvailable_ = true;
  bool captureExclusionWorks_ = true;
};
