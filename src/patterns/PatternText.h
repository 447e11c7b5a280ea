#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "BreathingPattern.h"

// How one of the user's patterns is kept as the data of its registry value:
// its five values in the texts the settings key holds them in, in the order
// Bpm, Inhale, Exhale, PauseIn, PauseEx, each after a semicolon but the
// first: "7.5;50;50;4.0;4.0".

[[nodiscard]] std::string PatternValueText(const BreathingPattern& pattern);

// The pattern a value's text holds: five fields, blanks around each allowed,
// the rate and the holds plain decimal numbers and the shares whole ones,
// read as the settings key's values are read, and within the dialogs' limits
// with the shares adding up to a whole breath. None for anything else.
[[nodiscard]] std::optional<BreathingPattern> ReadPatternValue(std::string_view text);

// Whether the pattern's text reads back as a pattern: only such a pattern is
// saved. One that only an edited settings key can hold (a rate beyond the
// dialogs' limits, shares that do not add up) is not.
[[nodiscard]] bool IsSavable(const BreathingPattern& pattern);

// Whether two patterns are kept alike: the same texts in the settings key.
[[nodiscard]] bool StoredAlike(const BreathingPattern& a, const BreathingPattern& b);

// The pattern in words, as the save dialog shows what it saves.
[[nodiscard]] std::string PatternSummary(const BreathingPattern& pattern);
