#pragma once

#include <cstdint>
#include <string_view>

// The number in a decimal edit box: the longest leading decimal number of text
// (white space skipped, optional sign, digits with an optional point, optional
// exponent) times scale, in double precision, truncated toward zero. Text
// without a number reads as 0; values beyond 32 bits saturate, so a huge entry
// counts as above any limit instead of wrapping round.
[[nodiscard]] std::int32_t ReadScaledDecimal(std::string_view text, int scale);

// The number in a whole-number edit box: the longest leading whole number of
// text (white space skipped, optional sign, digits; 45.7 reads as 45) times
// scale. Text without digits reads as 0; values beyond 32 bits saturate.
[[nodiscard]] std::int32_t ReadScaledWhole(std::string_view text, int scale);

// Digits with at most one decimal point among them and nothing else: no sign,
// blank or exponent, which a box would take but a typed or stored slip should
// not. At least one digit.
[[nodiscard]] bool IsPlainDecimal(std::string_view text);
