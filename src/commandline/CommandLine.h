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

// The user's pause of the pacer, as the tray menu's item makes and ends it.
enum class PauseChange { kPause, kResume, kToggle };

// A checked request; each value is in the unit the application holds.
struct Request {
  std::optional<int> rateHundredths;
  std::optional<Mode> mode;
  // A built-in pattern's id or name, or a saved one's: the running copy
  // knows which.
  std::optional<std::string> patternName;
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
  std::optional<PauseChange> pause;
  // A timed session of that many minutes, started as the session dialog's
  // Start starts it with its ending left as it opens.
  std::optional<int> sessionMinutes;
  bool endSession = false;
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
  // Help was asked for among the refused arguments: the usage answers them.
  bool showUsage = false;
};

// The arguments after the program's own name.
[[nodiscard]] Parsed Parse(const std::vector<std::string>& arguments);

// What --help prints.
[[nodiscard]] std::string UsageText();

// The settings key's prefix of a mode's stored set.
[[nodiscard]] const char* ModePrefix(Mode mode);

// The names of Change Shape's rows for thumbnailPaths, in that order.
[[nodiscard]] std::vector<std::string> PacerNames(const std::vector<std::string>& thumbnailPaths);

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
