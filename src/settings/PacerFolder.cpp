#include "PacerFolder.h"

#include <windows.h>

#include "PacerPaths.h"
#include "PlainFileName.h"
#include "Scoped.h"

namespace pacer_folder {
namespace {
constexpr char kPacerPattern[] = "*.aad";
constexpr DWORD kNotAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;
}  // namespace

bool IsPlayable(const std::string& folder, const std::string& fileName) {
  if (!IsPlainFileName(fileName)) return false;
  const std::string path = pacer_paths::PacerPath(folder, fileName);
  if (path.size() >= MAX_PATH) return false;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNotAFile) == 0;
}

std::optional<std::string> FirstPacerName(const std::string& folder) {
  fw::ScopedFileSearch search(pacer_paths::PacerPath(folder, kPacerPattern).c_str());
  // Passed over: a folder named like a pacer, a device's name, and a name the
  // code page cannot hold, which the search answers with question marks.
  for (bool found = search.FoundAny(); found; found = search.Next())
    if (IsPlayable(folder, search.Found().cFileName)) return std::string(search.Found().cFileName);
  return std::nullopt;
}

}  // namespace pacer_folder
