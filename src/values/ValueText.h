#pragma once

#include <string>

// The texts in which the dialogs show the breathing values and the settings
// store writes them: one place below both, so that a box and the store never
// disagree about how a value looks.

// Whole number, "%d": a scale or a position in percent.
std::string WholeText(int value);
// Whole percent from tenths of a percent, by integer division: opacity,
// inhale and exhale shares.
std::string TenthsAsPercentText(int tenths);
// Breaths per minute with one decimal from hundredths: "%3.1f" of the
// hundredths times the single-precision 0.01.
std::string RateText(int hundredths);
// Seconds with one decimal from milliseconds: "%3.1f" of the milliseconds
// times the single-precision 0.001.
std::string PauseText(int milliseconds);
