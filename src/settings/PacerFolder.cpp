#include "PacerFolder.h"

#include <windows.h>

#include "PacerPaths.h"
#include "Scoped.h"
#include "ThumbnailRules.h"

namespace pacer_folder {
namespace {
constexpr char kPacerPattern[] = "*.aad";
}  // namespace

bool Exists(const std::string& path) { return fw::ScopedFileSearch(path.c_str()).FoundAny(); }

std::optional<std::string> FirstPacerName(const std::string& folder) {
  const fw::ScopedFileSearch search(pacer_paths::PacerPath(folder, kPacerPattern).c_str());
  if (!search.FoundAny()) return std::nullopt;
  return std::string(search.Found().cFileName);
}

std::vector<std::string> ThumbnailPaths(const std::string& folder) {
  std::vector<std::string> paths;
  fw::ScopedFileSearch search(pacer_paths::PacerPath(folder, thumbnail::kThumbnailPattern).c_str());
  if (!search.FoundAny()) return paths;
  do {
    paths.push_back(pacer_paths::PacerPath(folder, search.Found().cFileName));
  } while (search.Next());
  return paths;
}

}  // namespace pacer_folder
