#pragma once

#include <cstdint>
#include <vector>

#include "MarkArt.h"

// The bytes of an icon file holding the images in the order given, each as a
// 32-bit image with alpha and the 1-bit mask that older readers use.
std::vector<std::uint8_t> EncodeIcoFile(const std::vector<SquareImage>& images);
