/*
 * Derives both paths by searching the name's text alone, without touching the disk.
 */
#include "AppPaths.h"

AppPaths DeriveAppPaths(const std::string& moduleFileName) {
  AppPaths paths;
  const size_t lastBackslash = moduleFileName.rfind('\\');
  // One past the backslash: C:\A\b.scr gives 5, so the folder is C:\A\; with no backslash
  // pacersFolder is just Pacers.
  const size_t folderEnd = lastBackslash == std::string::npos ? 0 : lastBackslash + 1;
  const size_t lastDot = moduleFileName.rfind('.');
  // A dot inside a folder name is no extension.
  if (lastDot != std::string::npos && lastDot >= folderEnd)
    paths.exePath = moduleFileName.substr(0, lastDot + 1) + "exe";
  else
    paths.exePath = moduleFileName;
  paths.pacersFolder = moduleFileName.substr(0, folderEnd) + "Pacers";
  return paths;
}
