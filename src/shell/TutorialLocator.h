#pragma once

#include <string>
#include <string_view>
#include <vector>

// The maker's breathing-tutorial program, started by "How to breathe".
inline constexpr char kTutorialProgram[] = "airguide.exe";

// The folders to look in for the tutorial program, each ending in a
// separator: Halcyra's own folder first, then the folders of the PATH value in
// their order. Only fully qualified folders are kept: an empty or relative
// entry would be resolved against the current directory, where a planted file
// must never be run. Quotes around an entry are dropped. Each folder is tried
// on its own, never joined into a search path, where a ';' in a folder's name
// would split it in two.
std::vector<std::string> TutorialFolders(std::string_view programFile, std::string_view pathVariable);
