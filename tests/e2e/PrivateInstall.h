#pragma once

#include <string>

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
  // file could not be copied.
  [[nodiscard]] bool CopyFrom(const std::string& programPath);
  const std::string& ProgramPath() const { return programPath_; }

 private:
  std::string folder_;
  std::string programPath_;
};
