#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Appearance.h"
#include "SoundChoice.h"
#include "ThumbnailRules.h"

// The program's arguments: what a shortcut, a scheduled task or a hot-key
// tool asks of the running pacer. Every argument is checked before anything
// is applied, so a request is applied whole or not at all.
namespace command_line {

// The stored special-mode sets, as Special Modes' buttons load them.
enum class Mode { kMoreCalming, kExtraCalming, kYourSpecialMode, kRemove };

// A checked request; each value is in the unit the application holds.
struct Request {
  std::optional<int> rateHundredths;
  std::optional<Mode> mode;
  std::optional<std::string> shapeName;
  std::optional<int> opacityTenths;
  // Width and height alike.
  std::optional<int> scalePercent;
  // The breath sounds, as Preferences' OK stores them.
  std::optional<SoundStyle> soundStyle;
  std::optional<int> soundVolume;
  bool openOptions = false;
  bool openAbout = false;
  bool exitProgram = false;
  // These two stand alone and never reach the running copy.
  bool showHelp = false;
  bool showVersion = false;

  [[nodiscard]] bool ChangesAppearance() const { return opacityTenths || scalePercent; }
  [[nodiscard]] bool ChangesSound() const { return soundStyle || soundVolume; }
  bool operator==(const Request&) const = default;
};

// A request, or what was wrong with the arguments.
struct Parsed {
  std::optional<Request> request;
  std::string error;
};

// The arguments after the program's own name.
[[nodiscard]] Parsed Parse(const std::vector<std::string>& arguments);

// What --help prints.
[[nodiscard]] std::string UsageText();

// The settings key's prefix of a mode's stored set.
[[nodiscard]] const char* ModePrefix(Mode mode);

// The pacer named as Change Shape's row for one of thumbnailPaths shows it,
// letters A to Z without regard to case; the first such row in the order
// given. None when no row has that name.
[[nodiscard]] std::optional<thumbnail::PacerChoice> PacerNamed(const std::vector<std::string>& thumbnailPaths,
                                                               const std::string& name);

// What Change Appearance hands back after OK when it was opened on current
// and the request's values were typed: it shows the opacity as a whole
// percent, and the aspect lock gives the height the width.
[[nodiscard]] Appearance AppearanceAfterOk(const Appearance& current, const Request& request);

}  // namespace command_line
