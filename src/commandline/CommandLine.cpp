#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "ChangeAppearanceRules.h"
#include "ChangeRateRules.h"
#include "NumberReader.h"
#include "SettingsFormat.h"

namespace command_line {
namespace {

enum class Option {
  kRate,
  kMode,
  kShape,
  kOpacity,
  kScale,
  kOptions,
  kAbout,
  kExit,
  kHelp,
  kVersion,
  kSound,
  kVolume
};

struct OptionName {
  const char* name;
  Option option;
  // What the value stands for, in the usage text; none for a switch.
  const char* valueName;
};

constexpr OptionName kOptionNames[] = {
    {"--rate", Option::kRate, "BPM"},       {"--mode", Option::kMode, "MODE"},
    {"--shape", Option::kShape, "NAME"},    {"--opacity", Option::kOpacity, "PERCENT"},
    {"--scale", Option::kScale, "PERCENT"}, {"--options", Option::kOptions, nullptr},
    {"--about", Option::kAbout, nullptr},   {"--exit", Option::kExit, nullptr},
    {"--help", Option::kHelp, nullptr},     {"--version", Option::kVersion, nullptr},
    {"--sound", Option::kSound, "STYLE"},   {"--volume", Option::kVolume, "VOLUME"},
};

struct ModeName {
  const char* name;
  Mode mode;
};

constexpr ModeName kModeNames[] = {
    {"more-calming", Mode::kMoreCalming},
    {"extra-calming", Mode::kExtraCalming},
    {"your-special-mode", Mode::kYourSpecialMode},
    {"remove", Mode::kRemove},
};

// The rate's text is read as Change Rate's box reads it, in hundredths.
constexpr int kRateScale = 100;
// The opacity is a whole percent on the command line, tenths in memory.
constexpr int kTenthsPerPercent = 10;

char FoldedLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldedLetter(x) == FoldedLetter(y);
         });
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Digits with at most one decimal point among them and nothing else: no sign,
// blank or exponent, which a box would take but a typing slip should not.
bool IsPlainDecimal(std::string_view text) {
  bool anyDigit = false;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      anyDigit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return anyDigit;
}

std::optional<int> WholeNumber(std::string_view text, int lowest, int highest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

std::string RateRangeText() {
  return RateText(CChangeRateRules::kSlowest) + " to " + RateText(CChangeRateRules::kFastest);
}

std::string OpacityRangeText() {
  return TenthsAsPercentText(CChangeAppearanceRules::kInvisible) + " to " +
         TenthsAsPercentText(CChangeAppearanceRules::kSolid);
}

std::string ScaleRangeText() {
  return WholeText(CChangeAppearanceRules::kSmallestScale) + " to " +
         WholeText(CChangeAppearanceRules::kLargestScale);
}

std::string ModeNamesText() {
  return std::string(kModeNames[0].name) + ", " + kModeNames[1].name + ", " + kModeNames[2].name + " or " +
         kModeNames[3].name;
}

// The rate in hundredths, as Change Rate's box reads the text, once the text
// is a plain number from the slowest to the fastest rate.
std::optional<int> Rate(std::string_view text) {
  if (!IsPlainDecimal(text)) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < static_cast<double>(CChangeRateRules::kSlowest) / kRateScale ||
      value > static_cast<double>(CChangeRateRules::kFastest) / kRateScale)
    return std::nullopt;
  return ReadScaledDecimal(text, kRateScale);
}

std::optional<Mode> ModeNamed(std::string_view text) {
  for (const ModeName& mode : kModeNames)
    if (SameLetters(text, mode.name)) return mode.mode;
  return std::nullopt;
}

std::string SoundStylesText() {
  return std::string(SoundStyleName(SoundStyle::kOff)) + ", " + SoundStyleName(SoundStyle::kBells) + ", " +
         SoundStyleName(SoundStyle::kTone) + " or " + SoundStyleName(SoundStyle::kOwn);
}

std::string VolumeRangeText() {
  return WholeText(SoundChoice::kSilent) + " to " + WholeText(SoundChoice::kLoudest);
}

Parsed Failure(std::string error) { return {std::nullopt, std::move(error)}; }

// Takes one option's value into the request; answers what was wrong, or
// nothing.
std::optional<std::string> Take(const OptionName& option, std::string_view value, Request& request) {
  switch (option.option) {
    case Option::kRate:
      request.rateHundredths = Rate(value);
      if (!request.rateHundredths)
        return std::string("--rate takes ") + RateRangeText() + " breaths a minute, not " + Quoted(value);
      return std::nullopt;
    case Option::kMode:
      request.mode = ModeNamed(value);
      if (!request.mode) return "--mode takes " + ModeNamesText() + ", not " + Quoted(value);
      return std::nullopt;
    case Option::kShape:
      if (value.empty()) return std::string("--shape needs the name of a pacer");
      request.shapeName = std::string(value);
      return std::nullopt;
    case Option::kOpacity: {
      const std::optional<int> percent =
          WholeNumber(value, CChangeAppearanceRules::kInvisible / kTenthsPerPercent,
                      CChangeAppearanceRules::kSolid / kTenthsPerPercent);
      if (!percent)
        return "--opacity takes a whole percent from " + OpacityRangeText() + ", not " + Quoted(value);
      request.opacityTenths = *percent * kTenthsPerPercent;
      return std::nullopt;
    }
    case Option::kScale:
      request.scalePercent =
          WholeNumber(value, CChangeAppearanceRules::kSmallestScale, CChangeAppearanceRules::kLargestScale);
      if (!request.scalePercent)
        return "--scale takes a whole percent from " + ScaleRangeText() + ", not " + Quoted(value);
      return std::nullopt;
    case Option::kSound:
      request.soundStyle = SoundStyleNamed(value);
      if (!request.soundStyle) return "--sound takes " + SoundStylesText() + ", not " + Quoted(value);
      return std::nullopt;
    case Option::kVolume:
      request.soundVolume = WholeNumber(value, SoundChoice::kSilent, SoundChoice::kLoudest);
      if (!request.soundVolume)
        return "--volume takes a whole number from " + VolumeRangeText() + ", not " + Quoted(value);
      return std::nullopt;
    case Option::kOptions:
      request.openOptions = true;
      return std::nullopt;
    case Option::kAbout:
      request.openAbout = true;
      return std::nullopt;
    case Option::kExit:
      request.exitProgram = true;
      return std::nullopt;
    case Option::kHelp:
      request.showHelp = true;
      return std::nullopt;
    case Option::kVersion:
      request.showVersion = true;
      return std::nullopt;
  }
  return std::nullopt;
}

const OptionName* OptionCalled(std::string_view name) {
  for (const OptionName& option : kOptionNames)
    if (name == option.name) return &option;
  return nullptr;
}

// Options that cannot be carried out together.
std::optional<std::string> Conflict(const Request& request, std::size_t optionCount) {
  if (request.showHelp && optionCount > 1) return std::string("--help stands alone");
  if (request.showVersion && optionCount > 1) return std::string("--version stands alone");
  if (request.openOptions && request.openAbout)
    return std::string("--options and --about cannot be given together");
  if (request.exitProgram && (request.openOptions || request.openAbout))
    return std::string("--exit cannot be given with --options or --about");
  return std::nullopt;
}

}  // namespace

Parsed Parse(const std::vector<std::string>& arguments) {
  Request request;
  std::vector<Option> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const OptionName* option = OptionCalled(arguments[i]);
    if (option == nullptr) return Failure("unknown option " + Quoted(arguments[i]));
    if (std::find(given.begin(), given.end(), option->option) != given.end())
      return Failure(std::string(option->name) + " is given twice");
    given.push_back(option->option);
    std::string_view value;
    if (option->valueName != nullptr) {
      if (i + 1 == arguments.size())
        return Failure(std::string(option->name) + " needs a value, " + option->valueName);
      value = arguments[++i];
    }
    if (std::optional<std::string> error = Take(*option, value, request)) return Failure(std::move(*error));
  }
  if (std::optional<std::string> error = Conflict(request, given.size())) return Failure(std::move(*error));
  return {request, {}};
}

std::string UsageText() {
  return "Usage: Halcyra [options]\n"
         "Changes the running pacer as its dialogs do when OK is pressed; with no\n"
         "copy running, Halcyra starts and then makes the changes.\n"
         "\n"
         "  --rate BPM         breathing rate, " +
         RateRangeText() +
         " breaths a minute\n"
         "  --mode MODE        " +
         ModeNamesText() +
         "\n"
         "  --shape NAME       the pacer of that name, as Change Shape lists it\n"
         "  --opacity PERCENT  opacity of the current pacer, " +
         OpacityRangeText() +
         "\n"
         "  --scale PERCENT    width and height of the current pacer, " +
         ScaleRangeText() +
         "\n"
         "  --sound STYLE      breath sounds, " +
         SoundStylesText() +
         "\n"
         "  --volume VOLUME    their volume, " +
         VolumeRangeText() +
         "\n"
         "  --options          open the Options panel\n"
         "  --about            open the About box\n"
         "  --exit             end Halcyra\n"
         "  --help             show this text\n"
         "  --version          show the version\n"
         "\n"
         "Exit status: 0 done, 1 the running copy did not answer, 2 bad arguments\n"
         "(nothing changed), 3 a dialog is open in the running copy (nothing changed).\n";
}

const char* ModePrefix(Mode mode) {
  switch (mode) {
    case Mode::kMoreCalming:
      return kMoreCalmingPrefix;
    case Mode::kExtraCalming:
      return kExtraCalmingPrefix;
    case Mode::kYourSpecialMode:
      return kYourSpecialModePrefix;
    case Mode::kRemove:
      return kRemoveModePrefix;
  }
  return kRemoveModePrefix;
}

std::optional<thumbnail::PacerChoice> PacerNamed(const std::vector<std::string>& thumbnailPaths,
                                                 const std::string& name) {
  for (const std::string& path : thumbnailPaths)
    if (SameLetters(thumbnail::RowName(path), name)) return thumbnail::ChoiceFor(path);
  return std::nullopt;
}

Appearance AppearanceAfterOk(const Appearance& current, const Request& request) {
  Appearance after = current;
  after.opacityTenths =
      request.opacityTenths.value_or(current.opacityTenths / kTenthsPerPercent * kTenthsPerPercent);
  if (request.scalePercent) {
    after.scaleXPercent = *request.scalePercent;
    after.scaleYPercent = *request.scalePercent;
  } else if (current.maintainAspect) {
    after.scaleYPercent = current.scaleXPercent;
  }
  return after;
}

}  // namespace command_line
