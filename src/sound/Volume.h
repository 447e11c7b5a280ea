#pragma once

#include <cstdint>
#include <vector>

#include "SoundFormat.h"

// The factor a volume from 0 to 100 scales a cue's amplitude by: the square
// of its share of 100, so that the slider's lower half stays usable at night.
// A volume outside the range is taken at its nearest end.
[[nodiscard]] double VolumeGain(int volume);

// The sound at the volume as 16-bit samples for the output, clipped to their
// range.
[[nodiscard]] std::vector<int16_t> ToPcm16(const Samples& sound, int volume);
