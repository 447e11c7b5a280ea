#pragma once

#include <string>
#include <vector>

namespace thumbnail {

// The full paths of the folder's thumbnails that Change Shape lists
// (IsListed), in the order the platform's file search answers, which is the
// order Change Shape lists them in; the search matches the names without
// regard to case.
[[nodiscard]] std::vector<std::string> ThumbnailPaths(const std::string& folder);

}  // namespace thumbnail
