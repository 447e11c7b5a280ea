#include "NumberReader.h"

#include <cstdlib>
#include <string>

#include "ScaledArithmetic.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

size_t SkipDigits(std::string_view text, size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

size_t SkipSign(std::string_view text, size_t at) {
  return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

// The longest prefix of text that is a plain decimal number; empty when none.
// Scanned by hand because strtod also takes "inf", "nan" and hex numbers,
// which a box of breaths or seconds must read as no number at all.
std::string_view LeadingDecimal(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && IsSpace(text[at])) ++at;
  const size_t start = at;
  at = SkipSign(text, at);
  const size_t integerEnd = SkipDigits(text, at);
  size_t end = integerEnd;
  bool hasDigits = integerEnd > at;
  if (end < text.size() && text[end] == '.') {
    const size_t fractionEnd = SkipDigits(text, end + 1);
    hasDigits = hasDigits || fractionEnd > end + 1;
    end = fractionEnd;
  }
  if (!hasDigits) return {};
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    const size_t exponentDigits = SkipSign(text, end + 1);
    const size_t exponentEnd = SkipDigits(text, exponentDigits);
    if (exponentEnd > exponentDigits) end = exponentEnd;
  }
  return text.substr(start, end - start);
}

}  // namespace

std::int32_t ReadScaledDecimal(std::string_view text, int scale) {
  const std::string number(LeadingDecimal(text));
  if (number.empty()) return 0;
  // The program never changes the C locale, so the decimal point is '.'.
  const double value = std::strtod(number.c_str(), nullptr);
  return TruncateSaturating<std::int32_t>(value * scale);
}

std::int32_t ReadScaledWhole(std::string_view text, int scale) {
  size_t at = 0;
  while (at < text.size() && IsSpace(text[at])) ++at;
  const bool negative = at < text.size() && text[at] == '-';
  at = SkipSign(text, at);
  // Accumulated in double, which holds every whole number up to 2^53 exactly
  // and saturates below on the way to 32 bits.
  double value = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) value = value * 10 + (text[at] - '0');
  return TruncateSaturating<std::int32_t>((negative ? -value : value) * scale);
}

bool IsPlainDecimal(std::string_view text) {
  bool anyDigit = false;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      anyDigit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return anyDigit;
}
