#pragma once

#include "PhaseMachine.h"

// Told by the pacer window what those above the engine follow of it. The
// window calls it on its own thread, from inside its tick, so an answer is
// quick and never plays or stops the pacer.
class CAnimWndListener {
 public:
  // The window entered a phase: at a tick that ended the one before, or
  // breathing in at Play.
  virtual void OnPhaseChanged(PhaseState entered) = 0;

 protected:
  ~CAnimWndListener() = default;
};
