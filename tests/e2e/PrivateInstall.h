#pragma once

#include <string>
#include <vector>

// A copy of the installed program in a folder of its own: Halcyra.exe and its
// pacers and thumbnails. The tests run the copy, so the settings files it
// writes beside its pacers never reach the build's own dist folder. The
// folder goes with the object.
class PrivateInstall {
 public:
  PrivateInstall() = default;
  ~PrivateInstall();
  PrivateInstall(const PrivateInstall&) = delete;
  PrivateInstall& operator=(const PrivateInstall&) = delete;

  // Copies the program at programPath and its Pacers folder; false when any
  // file could not be copied or the folder holds no pacer. A tag gives the
  // copy a folder apart from the driver's usual one, and the program file
  // may take another name there.
  [[nodiscard]] bool CopyFrom(const std::string& programPath, const std::string& tag = {},
                              const std::string& programName = "Halcyra.exe");
  // The same into folder, which must not be there yet; its parent must.
  [[nodiscard]] bool CopyInto(const std::string& programPath, const std::string& folder,
                              const std::string& programName = "Halcyra.exe");
  const std::string& ProgramPath() const { return programPath_; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  std::string programPath_;
};

// The folder part of a path, without its trailing backslash; "." for a bare
// file name.
std::string FolderOf(const std::string& path);

// The names of the files in folder that match the wildcard pattern.
std::vector<std::string> FilesMatching(const std::string& folder, const char* pattern);
