#include "PacerPaths.h"

namespace pacer_paths {
namespace {
constexpr char kSeparator = '\\';
constexpr char kSettingsExtension[] = "ini";
constexpr size_t kReplacedLength = sizeof kSettingsExtension - 1;
}  // namespace

std::string PacerPath(const std::string& folder, const std::string& fileName) {
  return folder + kSeparator + fileName;
}

std::string SettingsPath(const std::string& pacerPath) {
  const size_t lastSeparator = pacerPath.rfind(kSeparator);
  const size_t nameStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
  const size_t lastDot = pacerPath.rfind('.');
  // A dot inside a folder name is no extension: replacing after it would put
  // the settings file in another folder.
  if (lastDot == std::string::npos || lastDot < nameStart || lastDot + 1 == pacerPath.size()) return {};
  std::string settingsPath = pacerPath;
  settingsPath.replace(lastDot + 1, kReplacedLength, kSettingsExtension);
  return settingsPath;
}

std::string FileName(const std::string& path) {
  const size_t lastSeparator = path.rfind(kSeparator);
  return lastSeparator == std::string::npos ? path : path.substr(lastSeparator + 1);
}

}  // namespace pacer_paths
