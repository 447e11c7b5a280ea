#pragma once

#include "ModeSet.h"

// What is read from the settings store and the pacers' settings files, kept
// to the ranges the dialogs accept: an edited store or file cannot make the
// pacer play what no dialog can set (a hold of a hundred seconds, a rate of a
// breath an hour). Only the value held in memory is kept in range; what is
// stored stays as it is until the user changes it.
namespace stored_value_limits {

// Hundredths of a breath per minute.
[[nodiscard]] int Rate(int hundredths);
// Each share and each pause by itself.
[[nodiscard]] ModeSet Pattern(const ModeSet& pattern);
// Tenths of a percent.
[[nodiscard]] int Opacity(int tenths);
// A width or height scale in whole percent.
[[nodiscard]] int Scale(int percent);

}  // namespace stored_value_limits
