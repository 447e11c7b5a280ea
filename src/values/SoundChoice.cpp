/*
 * Converts sound styles to and from their stored names through one table, so both directions
 * agree, and limits volumes. A style outside the table is named "off", while an unknown name gives
 * no style.
 */
#include "SoundChoice.h"

#include <algorithm>

namespace {

struct StyleName {
  SoundStyle style;
  const char* name;
};

constexpr StyleName kStyleNames[] = {
    {SoundStyle::kOff, "off"},
    {SoundStyle::kBells, "bells"},
    {SoundStyle::kTone, "tone"},
    {SoundStyle::kOwn, "own"},
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only text is folded to lower case, so the names in kStyleNames must be lower case to match.
bool SameLetters(std::string_view text, std::string_view name) {
  return text.size() == name.size() &&
         std::equal(text.begin(), text.end(), name.begin(), [](char a, char b) { return Lower(a) == b; });
}

}  // namespace

const char* SoundStyleName(SoundStyle style) {
  for (const StyleName& entry : kStyleNames)
    if (entry.style == style) return entry.name;
  return kStyleNames[0].name;
}

std::optional<SoundStyle> SoundStyleNamed(std::string_view name) {
  for (const StyleName& entry : kStyleNames)
    if (SameLetters(name, entry.name)) return entry.style;
  return std::nullopt;
}

int ClampVolume(int volume) { return std::clamp(volume, SoundChoice::kSilent, SoundChoice::kLoudest); }
