#pragma once

#include <optional>
#include <string>

// Searches of the Pacers folder with the platform's file search, which also
// decides which pacer comes first.
namespace pacer_folder {

// Whether the pacer named fileName in folder can be played: its name is a
// plain file name (IsPlainFileName), so that it names no device, no other
// folder and no set of files; its path is one the platform's functions take
// (shorter than MAX_PATH, and so is its settings file's); and it is a file on
// disk, not a folder or a device. Nothing else is ever opened as a pacer, nor
// written beside one as its settings.
[[nodiscard]] bool IsPlayable(const std::string& folder, const std::string& fileName);

// The file name, without folder, of the first pacer file the search of folder
// returns that can be played; none when the folder is missing or holds none.
[[nodiscard]] std::optional<std::string> FirstPacerName(const std::string& folder);

}  // namespace pacer_folder
