/*
 * Answers two questions with the platform's file search: whether a path matches anything, and
 * which pacer file a folder's search gives first. Both look only at the search's first match.
 */
#include "PacerFolder.h"

#include <windows.h>

#include "PacerPaths.h"

namespace pacer_folder {
namespace {
constexpr char kPacerPattern[] = "*.aad";

// An open file search, closed when it goes.
class ScopedFileSearch {
 public:
  explicit ScopedFileSearch(const std::string& pattern) : handle_(FindFirstFileA(pattern.c_str(), &found_)) {}
  ~ScopedFileSearch() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
  }
  ScopedFileSearch(const ScopedFileSearch&) = delete;
  ScopedFileSearch& operator=(const ScopedFileSearch&) = delete;

  bool FoundAny() const { return handle_ != INVALID_HANDLE_VALUE; }
  const char* FirstName() const { return found_.cFileName; }

 private:
  // Must stay ahead of handle_: members are initialised in this order, and the search that sets
  // handle_ fills found_.
  WIN32_FIND_DATAA found_{};
  HANDLE handle_;
};
}  // namespace

// A folder counts too, and wildcards in the last part are matched.
bool Exists(const std::string& path) { return ScopedFileSearch(path).FoundAny(); }

std::optional<std::string> FirstPacerName(const std::string& folder) {
  const ScopedFileSearch search(pacer_paths::PacerPath(folder, kPacerPattern));
  if (!search.FoundAny()) return std::nullopt;
  return std::string(search.FirstName());
}

}  // namespace pacer_folder
