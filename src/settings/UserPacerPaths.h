#pragma once

#include <string>

// Where a pacer's settings go when the Pacers folder may not be written (a
// standard user's Program Files): the user's own application-data folder.
namespace user_pacer_paths {

// Halcyra\Pacers under the user's application-data folder; empty when that
// folder is unknown.
std::string PacersFolder(const std::string& appDataFolder);

// The user's copy of a pacer's settings file: the file of the same name in
// the user's pacers folder. Empty when either is empty, so that no user's
// file stands in for a settings file that is never read or written.
std::string SettingsPath(const std::string& userPacersFolder, const std::string& settingsPath);

}  // namespace user_pacer_paths
