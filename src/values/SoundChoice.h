#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the breath is heard: the style of the cues at the pacer's phase
// changes, their volume, and the user's own two sounds.
enum class SoundStyle { kOff, kBells, kTone, kOwn };

struct SoundChoice {
  // The volume's range; the middle of the slider is a quarter of full
  // loudness, since the ear hears loudness about as the square of it.
  static constexpr int kSilent = 0;
  static constexpr int kLoudest = 100;
  static constexpr int kDefaultVolume = 40;

  SoundStyle style = SoundStyle::kOff;
  int volume = kDefaultVolume;
  // Full paths of the WAV files of "My own sounds"; empty when none is chosen.
  std::string inhaleFile;
  std::string exhaleFile;

  bool operator==(const SoundChoice&) const = default;
};

// The style's name as the store and the command line write it: "off",
// "bells", "tone" or "own".
[[nodiscard]] const char* SoundStyleName(SoundStyle style);
// The style of that name, letters in either case; none for any other text.
[[nodiscard]] std::optional<SoundStyle> SoundStyleNamed(std::string_view name);
// The volume within its range.
[[nodiscard]] int ClampVolume(int volume);
