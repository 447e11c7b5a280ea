#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A pixel as the pacer file stores it: blue in bits 0-7, green 8-15, red
// 16-23, alpha 24-31, each colour premultiplied by alpha and rounded to the
// nearest value.
uint32_t PremultipliedPixel(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);
// value x alpha / 255 rounded half up, as each colour of a pixel is
// premultiplied; alpha is in 0..255.
uint32_t ScaledByAlpha(uint32_t value, uint32_t alpha);

// The run-length payload of one frame of premultiplied pixels in raster order:
// each stretch of transparent pixels (value 0) as a negative count, each
// stretch of other pixels as a positive count followed by the pixels, and a
// zero count at the end.
std::vector<unsigned char> EncodeFrame(const uint32_t* pixels, size_t count);
