#pragma once

#include <optional>
#include <string>

// Searches of the Pacers folder with the platform's file search, which also
// decides which pacer comes first.
namespace pacer_folder {

// A search for exactly this path finds a file.
bool Exists(const std::string& path);

// The file name, without folder, of the first pacer file the search of folder
// returns; none when the folder is missing or holds no pacer file.
std::optional<std::string> FirstPacerName(const std::string& folder);

}  // namespace pacer_folder
