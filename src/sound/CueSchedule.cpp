#include "CueSchedule.h"

namespace {

CueAction Play(CueKind kind, uint32_t phaseMs) { return {CueAction::What::kPlay, kind, phaseMs}; }
CueAction Stop() { return {CueAction::What::kStop, CueKind::kInhale, 0}; }
CueAction Nothing() { return {}; }

}  // namespace

CueAction CCueSchedule::OnPhaseEntered(PhaseState entered, uint32_t inhaleMs, uint32_t exhaleMs) {
  PhaseState motion = entered;
  uint32_t exhaleLengthMs = exhaleMs;
  if (entered == PhaseState::kInhale && motion_) {
    switch (*motion_) {
      case PhaseState::kInhale:
      case PhaseState::kExhale:
        // A restart in mid-phase: the motion and its cue go on.
        return Nothing();
      case PhaseState::kHoldAfterInhale:
        // The frames turn back at the restart and run at the inhale's pace.
        motion = PhaseState::kExhale;
        exhaleLengthMs = inhaleMs;
        break;
      case PhaseState::kIdle:
      case PhaseState::kHoldAfterExhale:
        break;
    }
  }
  motion_ = motion;
  if (!seen_) return Nothing();
  switch (motion) {
    case PhaseState::kInhale:
      return Play(CueKind::kInhale, inhaleMs);
    case PhaseState::kExhale:
      return Play(CueKind::kExhale, exhaleLengthMs);
    case PhaseState::kHoldAfterInhale:
    case PhaseState::kHoldAfterExhale:
      // A tone still sounding (its phase was cut short) ends with the phase.
      return span_ == CueSpan::kWholePhase ? Stop() : Nothing();
    case PhaseState::kIdle:
      break;
  }
  return Nothing();
}

CueAction CCueSchedule::OnStopped() {
  motion_.reset();
  return Stop();
}

CueAction CCueSchedule::OnUnseen() {
  seen_ = false;
  return Stop();
}
