#pragma once

#include "SoundChoice.h"

// What the Preferences dialog sets: the breath sounds, whether Halcyra starts
// at log-on (the per-user Run entry), and whether the pacer is hidden from
// screen capture.
struct Preferences {
  SoundChoice sound;
  bool runAtLogon = false;
  bool hideFromCapture = false;

  bool operator==(const Preferences&) const = default;
};
