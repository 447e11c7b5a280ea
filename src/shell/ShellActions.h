#pragma once

#include <string>

// The shell's "open" action on an address, shared with the dialogs' links.
#include "ShellOpen.h"

// Starts the breathing-tutorial program, found beside programFile or else on
// the system's PATH, never in the current directory; does nothing when it is
// in neither. Reports nothing when there is no tutorial.
void StartTutorial(const std::string& programFile);
