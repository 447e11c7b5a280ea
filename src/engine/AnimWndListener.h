#pragma once

#include "PacerPlacement.h"

// Told by the pacer window of what happens to it that the program above the
// engine acts on. The window holds no listener until one is set.
class CAnimWndListener {
 public:
  // The user dropped the window after dragging it: where it is now.
  virtual void OnDragEnded(const pacer_placement::PacerPlace& place) = 0;
  // The window is gone, destroyed by the move hot key, and the program ends.
  virtual void OnDestroyed() = 0;

 protected:
  ~CAnimWndListener() = default;
};
