/*
 * Searches a folder by wildcard and returns the full paths of the matches that IsListed accepts.
 */
#include "ThumbnailFolder.h"

#include "Scoped.h"
#include "ThumbnailRules.h"

namespace thumbnail {
namespace {
constexpr char kThumbnailPattern[] = "thumb*.bmp";
}  // namespace

std::vector<std::string> ThumbnailPaths(const std::string& folder) {
  std::vector<std::string> paths;
  fw::ScopedFileSearch search((folder + "\\" + kThumbnailPattern).c_str());
  if (!search.FoundAny()) return paths;
  // The search already holds its first match here, so each name is read before moving on.
  do {
    if (IsListed(folder, search.Found().cFileName)) paths.push_back(folder + "\\" + search.Found().cFileName);
  } while (search.Next());
  return paths;
}

}  // namespace thumbnail
