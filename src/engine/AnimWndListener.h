#pragma once

#include "PhaseMachine.h"

// Told by the pacer window what those above the engine need to follow: each
// breathing phase as a tick enters it. The engine knows nothing of who hears.
class CAnimWndListener {
 public:
  // After the tick that ended the phase before has drawn and set its timer.
  virtual void OnPhaseChanged(PhaseState entered) = 0;

 protected:
  ~CAnimWndListener() = default;
};
