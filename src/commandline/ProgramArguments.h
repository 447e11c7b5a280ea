#pragma once

#include <string>
#include <vector>

// The arguments the program was started with, after its own name, in the
// system's code page as the program's paths and names are.
std::vector<std::string> ProgramArguments();
