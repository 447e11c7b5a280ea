#pragma once

#include <string>
#include <string_view>

// The maker's breathing-tutorial program, started by "How to breathe".
inline constexpr char kTutorialProgram[] = "airguide.exe";

// Where to look for the tutorial program, as a search path for the shell's
// file search: Halcyra's own folder first, then the folders of the PATH value
// in their order. Only fully qualified folders are kept: an empty or relative
// entry would be resolved against the current directory, where a planted file
// must never be run. Quotes around an entry are dropped.
std::string TutorialSearchPath(std::string_view programFile, std::string_view pathVariable);
