#pragma once

#include <cstdint>
#include <optional>

#include "PhaseMachine.h"

enum class CueKind : uint8_t { kInhale, kExhale };

// What the output is to do at a change the schedule was told of.
struct CueAction {
  enum class What : uint8_t { kNothing, kPlay, kStop };

  What what = What::kNothing;
  CueKind kind = CueKind::kInhale;
  // How long the phase the cue opens lasts, for a cue that fills it.
  uint32_t phaseMs = 0;

  bool operator==(const CueAction&) const = default;
};

// Whether a cue rings once at its phase's start (a bell, an own sound) or
// lasts through the phase and is silent in the holds (the tone).
enum class CueSpan : uint8_t { kPhaseStart, kWholePhase };

// Decides which cue plays at each phase the pacer's frames enter. A restart
// reports the phase its frames go on with: the one they were in already (a
// restart in mid-inhale or mid-exhale) goes on with the cue it has.
class CCueSchedule {
 public:
  void SetSpan(CueSpan span) { span_ = span; }

  // The pacer's frames entered a phase, which lasts phaseMs as it plays now.
  [[nodiscard]] CueAction OnPhaseEntered(PhaseState entered, uint32_t phaseMs);
  // The pacer stopped: a cue that sounds stops, and the next play is a new
  // breath.
  [[nodiscard]] CueAction OnStopped();
  // Nobody sees the pacer (paused, locked, a sleeping display): a cue that
  // sounds stops and none plays until it is seen again. The phases are still
  // followed, so that the cues go on in step from the next phase change.
  [[nodiscard]] CueAction OnUnseen();
  void OnSeen() { seen_ = true; }

 private:
  // The phase the pacer's frames are in; none before the first play.
  std::optional<PhaseState> motion_;
  bool seen_ = true;
  CueSpan span_ = CueSpan::kPhaseStart;
};
