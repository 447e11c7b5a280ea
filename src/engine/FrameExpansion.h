#pragma once

#include <cstddef>
#include <cstdint>

#include "PacerFile.h"

// Expands a frame's runs into pixels from the first one on and answers how
// many pixels were written. Stops at the zero count, at the end of the payload
// and at the end of pixels, whichever comes first; pixels not reached keep
// their values. The payload reads as zeros past the frame's block.
size_t ExpandFrame(const AnimFrame& frame, uint32_t* pixels, size_t pixelCount);
