#pragma once

#include <windows.h>

// Keeping a window out of screen capture (screen sharing, screenshots): the
// system supports it from Windows 10 version 2004; elsewhere the call fails.
namespace capture_exclusion {

// Excludes window from capture, or lets it be captured again; false when the
// system refused.
bool Exclude(HWND window, bool exclude);
// Whether the system excludes windows from capture, tried on window, which
// is left as capturable as it was (a window of the caller's own that shows
// nothing to hide, a dialog for instance).
[[nodiscard]] bool Works(HWND window);

}  // namespace capture_exclusion
