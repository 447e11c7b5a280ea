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

// Decides which cue plays at each of the pacer's phase changes. It follows the
// motion of the pacer, not only its window's state: a restart always enters
// the inhale, but one made during the hold after the inhale turns the motion
// back into the exhale there, and one made in mid-inhale or mid-exhale goes on
// with the motion it was in, so neither starts a cue of the other phase.
class CCueSchedule {
 public:
  void SetSpan(CueSpan span) { span_ = span; }

  // The pacer window entered a phase; inhaleMs and exhaleMs are the lengths
  // of the two phases as they play now.
  [[nodiscard]] CueAction OnPhaseEntered(PhaseState entered, uint32_t inhaleMs, uint32_t exhaleMs);
  // The pacer stopped: a cue that sounds stops, and the next play is a new
  // breath.
  [[nodiscard]] CueAction OnStopped();
  // Nobody sees the pacer (paused, locked, a sleeping display): a cue that
  // sounds stops and none plays until it is seen again. The phases are still
  // followed, so that the cues go on in step from the next phase change.
  [[nodiscard]] CueAction OnUnseen();
  void OnSeen() { seen_ = true; }

 private:
  // The phase the pacer's motion is in; none before the first play.
  std::optional<PhaseState> motion_;
  bool seen_ = true;
  CueSpan span_ = CueSpan::kPhaseStart;
};
