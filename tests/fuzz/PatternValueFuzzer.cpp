// Feeds arbitrary bytes to the reading of the user's patterns, as a registry
// editor can leave them under the Patterns key: the bytes up to the first
// zero are a value's name, the rest its text. What reads as a pattern must be
// one the program can save and read back alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PatternMenu.h"
#include "PatternName.h"
#include "PatternText.h"
#include "SavedPatterns.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t zero = input.find('\0');
  const std::string name(input.substr(0, zero));
  const std::string text(zero == std::string_view::npos ? input : input.substr(zero + 1));

  if (const std::optional<BreathingPattern> read = ReadPatternValue(text)) {
    if (!IsSavable(*read)) std::abort();
    const std::optional<BreathingPattern> again = ReadPatternValue(PatternValueText(*read));
    if (!again || !StoredAlike(*again, *read)) std::abort();
  }
  if (const std::optional<std::string> tidy = TidyPatternName(name)) {
    if (TidyPatternName(*tidy) != tidy) std::abort();
  }
  const SavedPatterns saved =
      ReadSavedPatterns({{name, text}, {text, name}, {name, std::nullopt}, {"Evening", "5.0;40;60;1.0;2.0"}});
  if (saved.patterns.size() + saved.otherNames.size() != 4) std::abort();
  const std::vector<PatternMenuItem> items = PatternMenuItems(saved, {600, {500, 500, 0, 0}});
  for (const PatternMenuItem& item : items) static_cast<void>(PatternOfCommand(item.command, saved));
  static_cast<void>(PatternCalled(name, saved));
  static_cast<void>(PatternMenuText(name));
  return 0;
}
