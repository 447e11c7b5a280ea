#pragma once

#include "SoundFormat.h"

// Every cue sounds equally loud at one volume: each is brought to one RMS
// while it sounds, the loudest at which the most peaked cue made here (a
// bell, whose strike stands far above its decay) still stays below full
// scale at the top volume. A cue more peaked than that (an own sound) comes
// only as near as its peak allows, so that nothing clips.
inline constexpr double kCueRms = 0.19;
inline constexpr double kCuePeakLimit = 0.98;

// The RMS of the sound from its first to its last sample that stands above
// a hundredth of its peak: the silence an own sound may begin or end with
// does not count.
[[nodiscard]] double SoundingRms(const Samples& sound);

// Scales the sound to kCueRms, or as near as its peak allows.
void MatchLoudness(Samples& sound);
