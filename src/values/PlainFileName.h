#pragma once

#include <string_view>

// Whether a name taken from outside (the store, a folder's listing, the
// command line) names a plain file when put after a folder and a backslash:
// a file of that folder itself, and never a device, another folder or many
// files. That is a name that is not empty; holds no separator (\ / :), no
// wildcard (* ? and the system's < > "), no | and no control character; does
// not end in a dot or a blank, which the system would strip so that the name
// means another one; and is none of the system's device names (CON, PRN, AUX,
// NUL, CONIN$, CONOUT$, COM0 to COM9 and LPT0 to LPT9, with or without an
// extension, in any case, blanks before the extension too).
[[nodiscard]] bool IsPlainFileName(std::string_view name);
