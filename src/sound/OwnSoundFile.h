#pragma once

#include <optional>
#include <string>

#include "SoundFormat.h"

// The sound of the WAV file at path, read as ReadPcmWav reads it; none when
// the file is missing, cannot be read, is larger than a WAV file is let be,
// or does not read as PCM WAV.
[[nodiscard]] std::optional<Samples> ReadOwnSoundFile(const std::string& path);
