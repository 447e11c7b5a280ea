#pragma once

#include <string>

// The product's name and version as the program file's version resource
// gives them, "Halcyra 3.0.5"; empty when the resource cannot be read.
std::string ProgramVersionText();
