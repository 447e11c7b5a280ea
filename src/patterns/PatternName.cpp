/*
 * Tidies, compares, orders and displays pattern names. Equality and order both fold only the
 * letters A to Z, so they agree on which names are the same; the bytes of other UTF-8 characters
 * are compared as they stand.
 */
#include "PatternName.h"

#include <algorithm>

#include "BuiltInPatterns.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// A UTF-8 character's first byte: anything but a continuation byte.
bool StartsACharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

char FoldedLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<std::string> TidyPatternName(std::string_view typed) {
  while (!typed.empty() && IsBlank(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && IsBlank(typed.back())) typed.remove_suffix(1);
  // Blanks at the ends are already gone, so a tab found here stands inside the name and rejects
  // it.
  if (typed.empty() || std::any_of(typed.begin(), typed.end(), IsControl)) return std::nullopt;
  // The limit counts characters, not bytes: a two-byte UTF-8 letter counts once.
  if (static_cast<std::size_t>(std::count_if(typed.begin(), typed.end(), StartsACharacter)) >
      kLongestPatternName)
    return std::nullopt;
  return std::string(typed);
}

bool SamePatternName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldedLetter(x) == FoldedLetter(y);
         });
}

bool PatternNameComesFirst(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Unsigned, so that bytes from 0x80 up sort after ASCII even where char is signed.
    return static_cast<unsigned char>(FoldedLetter(x)) < static_cast<unsigned char>(FoldedLetter(y));
  });
}

bool IsBuiltInPatternName(std::string_view name) {
  return std::any_of(std::begin(kBuiltInPatterns), std::end(kBuiltInPatterns),
                     [name](const BuiltInPattern& p) {
                       // The id is reserved as well as the menu text, so "BOX" matches a built-in.
                       return SamePatternName(name, p.menuText) || SamePatternName(name, p.id);
                     });
}

std::string PatternMenuText(std::string_view name) {
  std::string text;
  for (const char c : name) {
    text += c;
    // A menu takes a single ampersand as an access key mark, so "A&B" becomes "A&&B" to show as
    // typed.
    if (c == '&') text += '&';
  }
  return text;
}
