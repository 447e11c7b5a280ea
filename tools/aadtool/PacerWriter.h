#pragma once

#include <cstdint>
#include <vector>

// A whole pacer file: the header for width x height and one frame record per
// payload. False, with file untouched, when the file would not fit the 32-bit
// sizes and offsets the reader works with.
[[nodiscard]] bool BuildPacerFile(uint32_t width, uint32_t height,
                                  const std::vector<std::vector<unsigned char>>& payloads,
                                  std::vector<unsigned char>& file);
