/*
 * Sets the process-wide default that later library loads by name follow.
 */
#include "LibrarySearch.h"

#include <windows.h>

namespace fw {

void RestrictLibrarySearchToSystemFolder() { SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32); }

}  // namespace fw
