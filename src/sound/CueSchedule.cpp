#include "CueSchedule.h"

namespace {

CueAction Play(CueKind kind, uint32_t phaseMs) { return {CueAction::What::kPlay, kind, phaseMs}; }
CueAction Stop() { return {CueAction::What::kStop, CueKind::kInhale, 0}; }
CueAction Nothing() { return {}; }

}  // namespace

CueAction CCueSchedule::OnPhaseEntered(PhaseState entered, uint32_t phaseMs) {
  // A restart in mid-phase: the motion and its cue go on.
  if (motion_ == entered) return Nothing();
  motion_ = entered;
  if (!seen_) return Nothing();
  switch (entered) {
    case PhaseState::kInhale:
      return Play(CueKind::kInhale, phaseMs);
    case PhaseState::kExhale:
      return Play(CueKind::kExhale, phaseMs);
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
