/*
 * Builds a throwaway copy of a program with its Pacers folder and removes it again. CopyFrom picks
 * a folder under the temp path by process id and tag, clears it and hands over to CopyInto, which
 * makes the folders and copies the files. The destructor deletes whatever folder_ names, so the
 * copy lasts as long as the object.
 */
#include "PrivateInstall.h"

#include <windows.h>

#include "Scoped.h"

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Sub-folders match as well, and "*" also yields "." and "..", which DeleteFolder has to pass
// over.
std::vector<std::string> FilesMatching(const std::string& folder, const char* pattern) {
  std::vector<std::string> names;
  fw::ScopedFileSearch search((folder + "\\" + pattern).c_str());
  if (!search.FoundAny()) return names;
  do names.emplace_back(search.Found().cFileName);
  while (search.Next());
  return names;
}

namespace {
void DeleteFolder(const std::string& folder) {
  // The names are collected before anything is deleted, so the listing is not walked while it
  // changes.
  for (const std::string& name : FilesMatching(folder, "*")) {
    if (name == "." || name == "..") continue;
    const std::string path = folder + "\\" + name;
    if (GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY)
      DeleteFolder(path);
    else
      DeleteFileA(path.c_str());
  }
  // RemoveDirectoryA takes only an empty folder, so the contents had to go first.
  RemoveDirectoryA(folder.c_str());
}
}  // namespace

PrivateInstall::~PrivateInstall() {
  if (!folder_.empty()) DeleteFolder(folder_);
}

bool PrivateInstall::CopyFrom(const std::string& programPath, const std::string& tag,
                              const std::string& programName) {
  char temp[MAX_PATH] = {};
  if (GetTempPathA(MAX_PATH, temp) == 0) return false;
  std::string folder = std::string(temp) + "halcyra-e2e-" + std::to_string(GetCurrentProcessId());
  if (!tag.empty()) folder += "-" + tag;
  // Process ids come round again: what an earlier driver left there goes.
  DeleteFolder(folder);
  return CopyInto(programPath, folder, programName);
}

bool PrivateInstall::CopyInto(const std::string& programPath, const std::string& folder,
                              const std::string& programName) {
  if (!folder_.empty()) return false;
  // Set before the first step that can fail, so the destructor also clears up a copy that stopped
  // halfway.
  folder_ = folder;
  const std::string pacers = folder_ + "\\Pacers";
  if (!CreateDirectoryA(folder_.c_str(), nullptr) || !CreateDirectoryA(pacers.c_str(), nullptr)) return false;

  programPath_ = folder_ + "\\" + programName;
  if (!CopyFileA(programPath.c_str(), programPath_.c_str(), TRUE)) return false;
  const std::string sourcePacers = FolderOf(programPath) + "\\Pacers";
  // Without a pacer the program starts none, and every test of the pacer
  // would pass or fail for a reason that is not its own.
  if (FilesMatching(sourcePacers, "*.aad").empty()) return false;
  for (const char* pattern : {"*.aad", "thumb_*.bmp"}) {
    for (const std::string& name : FilesMatching(sourcePacers, pattern)) {
      if (!CopyFileA((sourcePacers + "\\" + name).c_str(), (pacers + "\\" + name).c_str(), TRUE))
        return false;
    }
  }
  return true;
}
