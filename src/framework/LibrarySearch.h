#pragma once

namespace fw {

// Restricts every later library load of the process to the system folder, so
// that no file beside the program or on the search path stands in for a
// system library. Called first in WinMain: before it the loader has loaded
// only the program's static imports, all of them libraries it takes from the
// system whatever the search order, with imports of their own that it takes
// from there too (shell32, whose shlwapi and shcore it may take from beside
// the program, is loaded at its first call instead); and the objects of static
// storage built before WinMain load none.
void RestrictLibrarySearchToSystemFolder();

}  // namespace fw
