#pragma once

#include <optional>
#include <string>

#include "SoundFormat.h"

// The sound of the WAV file at path, read as ReadPcmWav reads it: only its
// header and what plays of it, whatever its size. None when the file is
// missing, cannot be read, or does not read as PCM WAV.
[[nodiscard]] std::optional<Samples> ReadOwnSoundFile(const std::string& path);
