#pragma once

#include "PacerPlacement.h"
#include "PhaseMachine.h"

// Told by the pacer window of what happens to it that those above the engine
// act on: each breathing phase a tick enters, a drag's end, the window's end.
// The engine knows nothing of who hears; the window holds no listener until
// one is set.
class CAnimWndListener {
 public:
  // After the tick that ended the phase before has drawn and set its timer.
  virtual void OnPhaseChanged(PhaseState entered) = 0;
  // The user dropped the window after dragging it: where it is now.
  virtual void OnDragEnded(const pacer_placement::PacerPlace& place) = 0;
  // The window is gone, destroyed by the move hot key, and the program ends.
  virtual void OnDestroyed() = 0;

 protected:
  ~CAnimWndListener() = default;
};
