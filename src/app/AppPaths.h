#pragma once

#include <string>

// The program's own paths, derived from the full name of its program file.
struct AppPaths {
  // The program file with the text after its last dot written as "exe".
  std::string exePath;
  // The program's folder, up to and including its last backslash, plus "Pacers".
  std::string pacersFolder;
};

AppPaths DeriveAppPaths(const std::string& moduleFileName);
