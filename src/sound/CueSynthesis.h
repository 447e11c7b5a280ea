#pragma once

#include <cstdint>

#include "SoundFormat.h"

// The synthesised cues. Each starts and ends at silence through a short fade,
// so that no edge clicks.

// A soft bell: a few partials above the fundamental, each decaying on its own,
// the higher ones faster, as a struck bell's do. About 1.4 s long.
[[nodiscard]] Samples SynthesiseBell(double fundamentalHz);

// One sine whose pitch glides evenly (in musical steps, not in hertz) from
// fromHz to toHz over exactly lengthMs, with faded edges.
[[nodiscard]] Samples SynthesiseGlide(double fromHz, double toHz, uint32_t lengthMs);

// Fades the first and the last fadeMs of sound in and out along a raised
// cosine, or the halves of a sound shorter than twice that.
void FadeEdges(Samples& sound, uint32_t fadeMs);
