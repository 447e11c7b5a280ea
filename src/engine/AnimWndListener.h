#pragma once

#include "PacerPlacement.h"
#include "PhaseMachine.h"

// Told by the pacer window of what happens to it that those above the engine
// act on: each breathing phase a tick enters, a drag's end, the window's end.
// The engine knows nothing of who hears; the window holds no listener until
// one is set, and a listener overrides the events it follows.
class CAnimWndListener {
 public:
  // The frames entered a phase: at a tick that ended the one before (once
  // that tick has drawn and set its timer), or at Play, the inhale or, when
  // a restart's frames run back, the exhale they go on with; then also at the
  // tick that turns those frames into the inhale. Called from inside the
  // tick, so an answer is quick.
  virtual void OnPhaseChanged(PhaseState /*entered*/) {}
  // The user dropped the window after dragging it: where it is now.
  virtual void OnDragEnded(const pacer_placement::PacerPlace& /*place*/) {}
  // The window is gone, destroyed by the move hot key, and the program ends.
  virtual void OnDestroyed() {}

 protected:
  ~CAnimWndListener() = default;
};
