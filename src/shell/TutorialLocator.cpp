/*
 * Turns the program's path and a PATH value into a list of folders by cutting strings, without
 * touching the disk. Both sources pass through AppendFolder, which filters them and completes the
 * closing separator. A folder that does not exist or comes twice stays in the list.
 */
#include "TutorialLocator.h"

#include <cctype>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A drive and a root ("C:\...") or a network share ("\\server\..."). "C:x"
// and "\x" depend on the current directory or drive and do not count.
bool IsFullyQualified(std::string_view folder) {
  if (folder.size() >= 3 && std::isalpha(static_cast<unsigned char>(folder[0])) != 0 && folder[1] == ':' &&
      IsSeparator(folder[2]))
    return true;
  return folder.size() >= 3 && IsSeparator(folder[0]) && IsSeparator(folder[1]) && !IsSeparator(folder[2]);
}

std::string_view Unquoted(std::string_view entry) {
  if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"')
    return entry.substr(1, entry.size() - 2);
  return entry;
}

void AppendFolder(std::vector<std::string>& folders, std::string_view folder) {
  if (!IsFullyQualified(folder)) return;
  std::string& added = folders.emplace_back(folder);
  if (!IsSeparator(added.back())) added += '\\';
}

}  // namespace

std::vector<std::string> TutorialFolders(std::string_view programFile, std::string_view pathVariable) {
  std::vector<std::string> folders;
  const size_t lastSeparator = programFile.find_last_of("\\/");
  // The cut keeps the separator: "C:\a.exe" gives "C:\", whereas "C:" alone would be dropped as
  // not fully qualified.
  if (lastSeparator != std::string_view::npos)
    AppendFolder(folders, programFile.substr(0, lastSeparator + 1));
  while (!pathVariable.empty()) {
    const size_t end = pathVariable.find(';');
    AppendFolder(folders, Unquoted(pathVariable.substr(0, end)));
    // At the last entry end is npos: substr has taken the whole rest, and the emptied view ends
    // the loop.
    pathVariable = end == std::string_view::npos ? std::string_view{} : pathVariable.substr(end + 1);
  }
  return folders;
}
