/*
 * Turns scaled integers into display text: 2500 milliseconds become "2.5", and 509 tenths of a
 * percent become "50", cut rather than rounded.
 */
#include "ValueText.h"

#include <cstdio>

#include "ScaledArithmetic.h"

namespace {

std::string OneDecimalText(double value) {
  // Even the largest int times a hundredth fits here easily.
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%3.1f", value);
  return std::string(text, static_cast<size_t>(length));
}

}  // namespace

std::string WholeText(int value) { return std::to_string(value); }

std::string TenthsAsPercentText(int tenths) { return std::to_string(tenths / 10); }

std::string RateText(int hundredths) { return OneDecimalText(hundredths * kHundredth); }

std::string PauseText(int milliseconds) { return OneDecimalText(milliseconds * kThousandth); }
