#pragma once

#include <string>

// Paths of the pacer catalogue: a pacer is a file in the Pacers folder, and
// its settings file sits beside it under the same base name.
namespace pacer_paths {

// The pacer named fileName in folder (a folder without a trailing separator).
std::string PacerPath(const std::string& folder, const std::string& fileName);

// The pacer's settings file: up to three characters after the last dot of the
// file name written as "ini" (Pacers\long blue bar.aad gives Pacers\long blue
// bar.ini). Empty when the name has no character after a dot, so that no
// settings file is read or written for it.
std::string SettingsPath(const std::string& pacerPath);

// The part of path after its last backslash.
std::string FileName(const std::string& path);

}  // namespace pacer_paths
