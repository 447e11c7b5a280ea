#pragma once

#include <string>

// What the program hands to the operating system's shell. Neither reports a
// failure: with no mail program, browser or tutorial, nothing visible happens.

// The shell's "open" action on a web or mailto: address, shown normally.
void OpenWithShell(const std::string& address);

// Starts the breathing-tutorial program, found beside programFile or else on
// the system's PATH, never in the current directory; does nothing when it is
// in neither.
void StartTutorial(const std::string& programFile);
