#pragma once

#include "BmpFile.h"

// The four faces of the panels' Close button, 75 x 23 in 16 colours: a
// rounded teal button with the word "Close".
enum class CloseFace { kUp, kDown, kFocused, kDisabled };

IndexedPicture DrawCloseFace(CloseFace face);
