#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The names of the user's own patterns. Each is the name of a registry value
// and the text of a tray menu item, and the command line finds a pattern by
// it.

inline constexpr std::size_t kLongestPatternName = 40;  // characters

// The name as it is kept: the text typed with the blanks before and after it
// dropped. None when that leaves no character, more than 40 (UTF-8
// characters, not bytes), or a control character.
[[nodiscard]] std::optional<std::string> TidyPatternName(std::string_view typed);

// Whether two names are one, letters A to Z without regard to case.
[[nodiscard]] bool SamePatternName(std::string_view a, std::string_view b);

// Name order without regard to case, letters A to Z folded as above.
[[nodiscard]] bool PatternNameComesFirst(std::string_view a, std::string_view b);

// Whether a name is a built-in pattern's menu text or id, which no saved
// pattern may take.
[[nodiscard]] bool IsBuiltInPatternName(std::string_view name);

// The name as a menu item's text: an ampersand would otherwise underline
// the character after it.
[[nodiscard]] std::string PatternMenuText(std::string_view name);
