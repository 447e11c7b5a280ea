#pragma once

#include "CueSchedule.h"
#include "CueSounds.h"
#include "PhaseMachine.h"
#include "SoundChoice.h"
#include "WaveOutput.h"

// The pacer's sound as the application drives it: told of the pacer's phase
// changes and of when it stops or goes out of sight, it plays the chosen cues.
// The audio device is open while a style other than Off is chosen and the
// pacer can be heard (and while a test sounds); it is never opened while the
// style is Off. Without a device nothing sounds and nothing else changes.
class CBreathSound {
 public:
  // Takes the choice and reads the own sounds. A cue that sounds goes on in
  // the old style until the next phase change.
  void Choose(const SoundChoice& choice);
  [[nodiscard]] const SoundChoice& Choice() const { return choice_; }

  // The pacer's frames entered a phase that lasts phaseMs.
  void OnPhaseEntered(PhaseState entered, double phaseMs);
  void OnPacerStopped();
  void OnPacerUnseen();
  void OnPacerSeen();

  // One inhale and then one exhale cue of choice, at its volume, whatever the
  // pacer does; false when no device plays it.
  bool Test(const SoundChoice& choice);
  // A test that sounds stops.
  void EndTest();
  // Whether the system has a device to play on; none is opened to ask.
  [[nodiscard]] static bool DeviceAvailable();

 private:
  void Perform(const CueAction& action);
  [[nodiscard]] bool NeedsDevice() const { return choice_.style != SoundStyle::kOff; }

  SoundChoice choice_;
  CCueSchedule schedule_;
  CCueSounds sounds_;
  CWaveOutput output_;
};
