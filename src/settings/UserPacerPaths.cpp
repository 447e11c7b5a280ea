/*
 * Builds the path of a settings file in the user's own folder by joining text, without looking at
 * the disk.
 */
#include "UserPacerPaths.h"

#include "PacerPaths.h"

namespace user_pacer_paths {
namespace {
constexpr char kSeparator = '\\';
constexpr char kUserPacersFolder[] = "Halcyra\\Pacers";
}  // namespace

std::string PacersFolder(const std::string& appDataFolder) {
  if (appDataFolder.empty()) return {};
  // A drive's root comes with its backslash (C:\).
  if (appDataFolder.back() == kSeparator) return appDataFolder + kUserPacersFolder;
  return appDataFolder + kSeparator + kUserPacersFolder;
}

std::string SettingsPath(const std::string& userPacersFolder, const std::string& settingsPath) {
  // Only the name is kept: D:\Pacers\blue.ini with the folder C:\Data\Halcyra\Pacers gives
  // C:\Data\Halcyra\Pacers\blue.ini.
  const std::string fileName = pacer_paths::FileName(settingsPath);
  if (userPacersFolder.empty() || fileName.empty()) return {};
  return pacer_paths::PacerPath(userPacersFolder, fileName);
}

}  // namespace user_pacer_paths
