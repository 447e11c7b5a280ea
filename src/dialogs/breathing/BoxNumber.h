#pragma once

#include <cstdint>
#include <string_view>

// The number in a decimal edit box: the longest leading decimal number of text
// (white space skipped, optional sign, digits with an optional point, optional
// exponent) times scale, in double precision, truncated toward zero. Text
// without a number reads as 0; values beyond 32 bits saturate, so a huge entry
// counts as above any limit instead of wrapping round.
[[nodiscard]] std::int32_t ReadScaledDecimal(std::string_view text, int scale);
