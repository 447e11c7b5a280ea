#pragma once

#include <string>

#include "AnimWnd.h"
#include "Animation.h"
#include "ModeSet.h"

// What the pacer window is handed, in the units held in memory: the rate in
// hundredths of a breath per minute, the pattern, the opacity in tenths of a
// percent and the scale in whole percent.
struct PacerState {
  int rate = 0;
  ModeSet pattern;
  int opacity = 0;
  int scaleX = 0;
  int scaleY = 0;

  bool operator==(const PacerState&) const = default;
};

// Where the pacer window goes, as the store holds it: its centre in whole
// percent of the work area of the display of that device name (empty: the
// primary display).
struct PacerPosition {
  int x = 0;
  int y = 0;
  std::string display;
};

// The one owner of the pacer: its window, the loaded animation, whether the
// engine is started and the pacer plays, and the state last handed to the
// window. The window and the animation are declared in this order so that
// the animation goes first.
class CPacerController {
 public:
  [[nodiscard]] bool EngineStarted() const { return engineStarted_; }
  [[nodiscard]] bool Playing() const { return playing_; }
  // What the window was last handed; a change is applied only against it.
  [[nodiscard]] const PacerState& Applied() const { return applied_; }
  CAnimWnd& Window() { return window_; }
  const CAnimWnd& Window() const { return window_; }
  const CAnimation& Animation() const { return animation_; }

  // Starts the engine unless it runs; false when it did not start.
  [[nodiscard]] bool StartEngine();
  // Makes the window (an existing one serves again), loads the pacer file,
  // hands the whole state over with the position, and plays; false when the
  // window could not be made.
  [[nodiscard]] bool LoadAndPlay(const std::string& pacerPath, const PacerState& state,
                                 const PacerPosition& position);
  // Stops the pacer, starts the engine afresh and plays pacerPath in its
  // place; without an engine or a window the pacer stays stopped.
  void PlayInstead(const std::string& pacerPath, const PacerState& state, const PacerPosition& position);
  // Hands over what of wanted differs from what the window was last handed,
  // in the order a start hands it over, then restarts the pacer once keeping
  // its frame position. Nothing happens unless the pacer plays.
  void Apply(const PacerState& wanted);
  // Stops and replays the pacer from the frame it showed, so that new timing,
  // opacity or scale take effect without a jump.
  void Restart();
  // Stops the pacer, drops the animation and shuts the engine down.
  void StopAndShutDownEngine();
  // Shutdown's stop: as StopAndShutDownEngine, unless both are stopped already.
  void StopAtExit();

 private:
  void HandOverAndPlay(const PacerState& state, const PacerPosition& position);

  CAnimWnd window_;
  CAnimation animation_;
  bool engineStarted_ = false;
  bool playing_ = false;
  PacerState applied_;
};
