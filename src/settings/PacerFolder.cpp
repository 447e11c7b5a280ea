#include "PacerFolder.h"

#include <windows.h>

#include "PacerPaths.h"
#include "Scoped.h"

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

}  // namespace pacer_folder
