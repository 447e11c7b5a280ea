#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "BreathingSessionRules.h"
#include "BuiltInPatterns.h"
#include "ChangeAppearanceRules.h"
#include "ChangeRateRules.h"
#include "NumberReader.h"
#include "SettingsFormat.h"

namespace command_line {
namespace {

// Rows are found by searching for these values, so their order here is free.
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
  kPattern,
  kPause,
  kResume,
  kToggle,
  kSession,
  kEndSession,
  kSound,
  kVolume,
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
// Where the usage text's descriptions start, after the two blanks before
// each option.
constexpr std::size_t kUsageColumn = 19;

// Folds only A to Z, whatever the locale; other letters, accented ones included, must match
// exactly.
char FoldedLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The sizes are compared first because std::equal reads as many characters of b as a has.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldedLetter(x) == FoldedLetter(y);
         });
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The number must fill the whole text: "50%" stops at the percent sign and is refused, as are
// "+50", " 50" and a number too large for an int. Both ends of the range are allowed.
std::optional<int> WholeNumber(std::string_view text, int lowest, int highest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// This and the other range texts are built from the constants the checks use, so messages and
// usage follow when a limit changes.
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

// Names the four entries by index; a mode added to kModeNames has to be added here as well, or the
// messages leave it out.
std::string ModeNamesText() {
  return std::string(kModeNames[0].name) + ", " + kModeNames[1].name + ", " + kModeNames[2].name + " or " +
         kModeNames[3].name;
}

std::string PatternIdsText() {
  std::string text;
  for (const BuiltInPattern& pattern : kBuiltInPatterns)
    text += std::string(text.empty() ? "" : ", ") + pattern.id;
  return text;
}

std::string SessionRangeText() {
  return WholeText(CBreathingSessionRules::kShortest) + " to " + WholeText(CBreathingSessionRules::kLongest);
}

std::string SoundStylesText() {
  return std::string(SoundStyleName(SoundStyle::kOff)) + ", " + SoundStyleName(SoundStyle::kBells) + ", " +
         SoundStyleName(SoundStyle::kTone) + " or " + SoundStyleName(SoundStyle::kOwn);
}

std::string VolumeRangeText() {
  return WholeText(SoundChoice::kSilent) + " to " + WholeText(SoundChoice::kLoudest);
}

// One option as the user types it: its name, what its value stands for (none
// for a switch), and what the usage text says of it. A new option is one row
// here and one case in Take.
struct OptionRow {
  Option option;
  const char* name;
  // Null marks a switch: ParseWhole takes the next argument as a value only when this is set.
  const char* valueName;
  // A function, because many descriptions are put together from ranges and names at run time. The
  // lambdas in the table can stand here as long as they capture nothing.
  std::string (*describe)();
};

constexpr OptionRow kOptionRows[] = {
    {Option::kRate, "--rate", "BPM",
     [] { return "breathing rate, " + RateRangeText() + " breaths a minute"; }},
    {Option::kMode, "--mode", "MODE", [] { return ModeNamesText(); }},
    {Option::kPattern, "--pattern", "PATTERN",
     [] { return PatternIdsText() + ", a built-in's menu text, or a saved pattern's name"; }},
    {Option::kShape, "--shape", "NAME",
     [] { return std::string("the pacer of that name, as Change Shape lists it"); }},
    {Option::kOpacity, "--opacity", "PERCENT",
     [] { return "opacity of the current pacer, " + OpacityRangeText(); }},
    {Option::kScale, "--scale", "PERCENT",
     [] { return "width and height of the current pacer, " + ScaleRangeText(); }},
    {Option::kSound, "--sound", "STYLE", [] { return "breath sounds, " + SoundStylesText(); }},
    {Option::kVolume, "--volume", "VOLUME", [] { return "their volume, " + VolumeRangeText(); }},
    {Option::kOptions, "--options", nullptr, [] { return std::string("open the Options panel"); }},
    {Option::kAbout, "--about", nullptr, [] { return std::string("open the About box"); }},
    {Option::kExit, "--exit", nullptr, [] { return std::string("end Halcyra"); }},
    {Option::kPause, "--pause", nullptr, [] { return std::string("pause the pacer"); }},
    {Option::kResume, "--resume", nullptr, [] { return std::string("let a paused pacer go on"); }},
    {Option::kToggle, "--toggle", nullptr,
     [] { return std::string("pause the pacer, or let it go on when paused"); }},
    {Option::kSession, "--session", "MINUTES",
     [] { return "breathe for " + SessionRangeText() + " minutes, then the pacer pauses"; }},
    {Option::kEndSession, "--end-session", nullptr, [] { return std::string("end the session that runs"); }},
    {Option::kHelp, "--help", nullptr, [] { return std::string("show this text"); }},
    {Option::kVersion, "--version", nullptr, [] { return std::string("show the version"); }},
};

// Further spellings of an option: Windows programs are asked for help so too.
struct OptionAlias {
  const char* name;
  Option option;
};

constexpr OptionAlias kOptionAliases[] = {{"-h", Option::kHelp}, {"/?", Option::kHelp}};

// Each option has a row, so the last return only gives the function a reference to answer with in
// every case.
const OptionRow& RowOf(Option option) {
  for (const OptionRow& row : kOptionRows)
    if (row.option == option) return row;
  return kOptionRows[0];
}

// Spelling must match exactly, letter case included: "--Rate" is unknown, while the names of modes
// and pacers match in either case. An alias leads to its option's own row, so "-h" is treated as
// "--help" from here on.
const OptionRow* OptionCalled(std::string_view name) {
  for (const OptionRow& row : kOptionRows)
    if (name == row.name) return &row;
  for (const OptionAlias& alias : kOptionAliases)
    if (name == alias.name) return &RowOf(alias.option);
  return nullptr;
}

// " (also -h or /?)" for an option with further spellings; empty otherwise.
std::string AliasesText(Option option) {
  std::vector<const char*> names;
  for (const OptionAlias& alias : kOptionAliases)
    if (alias.option == option) names.push_back(alias.name);
  if (names.empty()) return {};
  std::string text = " (also ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Three spellings would read "a, b or c"; two are joined by "or" alone.
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text + ")";
}

// The rate in hundredths, as Change Rate's box reads the text, once the text
// is a plain number from the slowest to the fastest rate.
std::optional<int> Rate(std::string_view text) {
  // from_chars by itself would also read "inf", "nan" or "1e1" as a number, so the form of the
  // text is judged first.
  if (!IsPlainDecimal(text)) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The limits are compared with the number as typed, before it is scaled. With a limit of 600
  // hundredths, for example, "6.004" is refused rather than brought down to 6.00.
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

// Take calls this for the three pause options only, so what is neither of the first two is the
// toggle.
PauseChange PauseChangeOf(Option option) {
  if (option == Option::kPause) return PauseChange::kPause;
  if (option == Option::kResume) return PauseChange::kResume;
  return PauseChange::kToggle;
}

// The everyday controls that cannot be carried out together: a session's
// start resumes the pacer, so it takes no pause with it.
std::optional<std::string> EverydayConflict(const Request& request) {
  // The tests ask whether a value was given, not what it is. Ending a session together with a
  // pause option is allowed.
  if (request.sessionMinutes && request.endSession)
    return std::string("--session and --end-session cannot be given together");
  if (request.sessionMinutes && request.pause)
    return std::string("--session cannot be given with --pause, --resume or --toggle");
  return std::nullopt;
}

// Leaves the usage unasked for; Parse decides on that afterwards.
Parsed Failure(std::string error) { return {std::nullopt, std::move(error), false}; }

// Takes one option's value into the request; answers what was wrong, or
// nothing.
std::optional<std::string> Take(const OptionRow& option, std::string_view value, Request& request) {
  // Most values are stored before they are tested. An empty field left by a failed test does no
  // harm, since ParseWhole then drops the whole request.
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
    // Only an empty name is refused, here and for the shape; whether a pattern or pacer has that
    // name is not checked at this point.
    case Option::kPattern:
      if (value.empty()) return std::string("--pattern needs the id or name of a pattern");
      request.patternName = std::string(value);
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
      // "35" is kept as 350 tenths.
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
    // These are three different options, so ParseWhole's check for repeats lets "--pause --resume"
    // through, and the clash has to be caught here.
    case Option::kPause:
    case Option::kResume:
    case Option::kToggle:
      // One change of the pause at a time: a second one is refused below.
      if (request.pause) return std::string("--pause, --resume and --toggle exclude one another");
      request.pause = PauseChangeOf(option.option);
      return std::nullopt;
    case Option::kSession:
      request.sessionMinutes =
          WholeNumber(value, CBreathingSessionRules::kShortest, CBreathingSessionRules::kLongest);
      if (!request.sessionMinutes)
        return "--session takes " + SessionRangeText() + " minutes, not " + Quoted(value);
      return std::nullopt;
    case Option::kEndSession:
      request.endSession = true;
      return std::nullopt;
  }
  // Every option returns from its own case. Without a default, a compiler can warn when a new
  // option has none.
  return std::nullopt;
}

// Options that cannot be carried out together.
std::optional<std::string> Conflict(const Request& request, std::size_t optionCount) {
  // The count is of options, not arguments: "--rate 6" is one. Where several rules are broken, the
  // first in this order is the one reported.
  if (request.showHelp && optionCount > 1) return std::string("--help stands alone");
  if (request.showVersion && optionCount > 1) return std::string("--version stands alone");
  if (request.mode && request.patternName)
    return std::string("--mode and --pattern cannot be given together");
  if (request.openOptions && request.openAbout)
    return std::string("--options and --about cannot be given together");
  if (request.exitProgram && (request.openOptions || request.openAbout))
    return std::string("--exit cannot be given with --options or --about");
  return EverydayConflict(request);
}

// The arguments checked one after the other, then together.
Parsed ParseWhole(const std::vector<std::string>& arguments) {
  Request request;
  // Holds options rather than spellings, so "-h --help" counts as one option given twice. Without
  // arguments the loop does nothing and the result is an empty request, not a failure.
  std::vector<Option> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const OptionRow* option = OptionCalled(arguments[i]);
    if (option == nullptr) return Failure("unknown option " + Quoted(arguments[i]));
    if (std::find(given.begin(), given.end(), option->option) != given.end())
      return Failure(arguments[i] + " is given twice");
    given.push_back(option->option);
    std::string_view value;
    if (option->valueName != nullptr) {
      if (i + 1 == arguments.size())
        return Failure(std::string(option->name) + " needs a value, " + option->valueName);
      // Steps past the value so that the loop does not read it as an option. Whatever follows is
      // taken, dashes or not: "--shape --about" asks for a pacer called "--about".
      value = arguments[++i];
    }
    if (std::optional<std::string> error = Take(*option, value, request)) return Failure(std::move(*error));
  }
  if (std::optional<std::string> error = Conflict(request, given.size())) return Failure(std::move(*error));
  return {request, {}};
}

}  // namespace

// "--help --rate 6" fails in Conflict, and the search through the arguments then finds the help
// option and asks for the usage. The same happens with "--rate --help", where "--help" was read as
// the rate. "--shape --help" succeeds, so it shows no usage.
Parsed Parse(const std::vector<std::string>& arguments) {
  Parsed parsed = ParseWhole(arguments);
  // Help asked for among other arguments is answered with the usage alone,
  // whatever else was wrong with them.
  if (!parsed.request)
    parsed.showUsage = std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
      const OptionRow* option = OptionCalled(argument);
      return option != nullptr && option->option == Option::kHelp;
    });
  return parsed;
}

std::string UsageText() {
  std::string text =
      "Usage: Halcyra [options]\n"
      "Changes the running pacer as its dialogs do when OK is pressed. With no copy\n"
      "running, this is the program: it starts, makes the changes and runs on.\n"
      "\n";
  for (const OptionRow& option : kOptionRows) {
    std::string form = option.name;
    if (option.valueName != nullptr) form += std::string(" ") + option.valueName;
    // Pads to the column but leaves at least one blank. "--rate BPM" has 10 characters and is
    // filled up to 19; "--pattern ID-OR-NAME" has 20 and becomes 21, so its description starts two
    // places further right.
    form.resize(std::max(form.size() + 1, kUsageColumn), ' ');
    text += "  " + form + option.describe() + AliasesText(option.option) + "\n";
  }
  return text +
         "\n"
         "Exit status: 0 done, 1 the running copy did not answer, 2 bad arguments\n"
         "(nothing changed), 3 a dialog whose OK or Cancel would undo the change is\n"
         "open in the running copy (nothing changed).\n";
}

// The four modes are all handled in the switch; the last return covers only a value outside the
// enumeration.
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

// Keeps the order of the paths and any duplicates, and takes the names from RowName, the same
// source PacerNamed compares with.
std::vector<std::string> PacerNames(const std::vector<std::string>& thumbnailPaths) {
  std::vector<std::string> names;
  for (const std::string& path : thumbnailPaths) names.push_back(thumbnail::RowName(path));
  return names;
}

std::optional<thumbnail::PacerChoice> PacerNamed(const std::vector<std::string>& thumbnailPaths,
                                                 const std::string& name) {
  // The first match wins when several names differ only in letter case.
  for (const std::string& path : thumbnailPaths)
    if (SameLetters(thumbnail::RowName(path), name)) return thumbnail::ChoiceFor(path);
  return std::nullopt;
}

Appearance AppearanceAfterOk(const Appearance& current, const Request& request) {
  Appearance after = current;
  // With no opacity requested, the current one is still cut to a whole percent: 357 tenths become
  // 357 / 10 * 10 = 350.
  after.opacityTenths =
      request.opacityTenths.value_or(current.opacityTenths / kTenthsPerPercent * kTenthsPerPercent);
  // A requested scale sets width and height alike, so the aspect setting plays no part then.
  if (request.scalePercent) {
    after.scaleXPercent = *request.scalePercent;
    after.scaleYPercent = *request.scalePercent;
  } else if (current.maintainAspect) {
    // The height follows the width: 120 by 80 becomes 120 by 120. Without maintainAspect both stay
    // as they are.
    after.scaleYPercent = current.scaleXPercent;
  }
  return after;
}

}  // namespace command_line
