#pragma once

#include <string>

// The shell's "open" action on a web or mailto: address, shown normally, with
// no parameters and no working directory. Reports nothing: with no mail
// program or browser, nothing visible happens.
void OpenWithShell(const std::string& address);
