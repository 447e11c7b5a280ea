#pragma once

// The program's command numbers: what the menus, the panels and the dialog
// buttons send to the main frame, and what the application object and its
// parts handle. The numbers are written once, as macros, because windres
// reads only the preprocessor; the code uses the typed names below them.
// Each number lies in the range of its owner (the table at the end): a new
// command takes a free number of its owner's range, a new part a range of
// its own, and the build fails when two ranges overlap or a number leaves
// its range.
#define CMD_CHANGE_SHAPE 32771
#define CMD_CHANGE_RATE 32776
#define CMD_CHANGE_APPEARANCE 32778
#define CMD_SPECIAL_MODES 32806
#define CMD_YOUR_SPECIAL_MODE 32777
#define CMD_MORE_CALMING 1051
#define CMD_EXTRA_CALMING 1053
#define CMD_YOUR_SPECIAL_MODE_SET 1049
#define CMD_REMOVE_MODE 1054
#define CMD_PREVIEW_RATE 1042
#define CMD_PREVIEW_PATTERN 1047
#define CMD_PREVIEW_APPEARANCE 1043
#define CMD_GREETING_OFF 1048
#define CMD_OPTIONS 32805
#define CMD_SEND_TO_FRIEND 32779
#define CMD_HOW_TO_BREATHE 32780
#define CMD_GO_TO_WEBSITE 32781
#define CMD_ABOUT 57664
#define CMD_EXIT_PROGRAM 1044
#define CMD_START_PACER 32782
#define CMD_STOP_PACER 32783
#define CMD_ADD_TRAY_ICON 32794
#define CMD_REMOVE_TRAY_ICON 32795
#define CMD_GREETING 32775
#define CMD_COLOR_SETTING 32812
#define CMD_RUN_STARTUP_REQUEST 32813
// The tray menu's Patterns: the built-ins from the first on, the user's own
// from theirs, and the save dialog.
#define CMD_PATTERN_FIRST 32840
#define CMD_SAVE_PATTERN 32845
#define CMD_SAVED_PATTERN_FIRST 32850
#define CMD_PAUSE_PACER 32830
#define CMD_BREATHING_SESSION 32831
#define CMD_PREFERENCES 32832
#define CMD_TEST_SOUND 1061

#ifndef RC_INVOKED
namespace command {
inline constexpr unsigned kChangeShape = CMD_CHANGE_SHAPE;
inline constexpr unsigned kChangeRate = CMD_CHANGE_RATE;
inline constexpr unsigned kChangeAppearance = CMD_CHANGE_APPEARANCE;
inline constexpr unsigned kSpecialModes = CMD_SPECIAL_MODES;
// Opens the Your Special Mode dialog.
inline constexpr unsigned kYourSpecialMode = CMD_YOUR_SPECIAL_MODE;
// The four stored special-mode sets, each made the pattern and played.
inline constexpr unsigned kMoreCalming = CMD_MORE_CALMING;
inline constexpr unsigned kExtraCalming = CMD_EXTRA_CALMING;
inline constexpr unsigned kYourSpecialModeSet = CMD_YOUR_SPECIAL_MODE_SET;
inline constexpr unsigned kRemoveMode = CMD_REMOVE_MODE;
// Previews apply the open dialog's values without storing them.
inline constexpr unsigned kPreviewRate = CMD_PREVIEW_RATE;
inline constexpr unsigned kPreviewPattern = CMD_PREVIEW_PATTERN;
inline constexpr unsigned kPreviewAppearance = CMD_PREVIEW_APPEARANCE;
inline constexpr unsigned kGreetingOff = CMD_GREETING_OFF;
inline constexpr unsigned kOptions = CMD_OPTIONS;
inline constexpr unsigned kSendToFriend = CMD_SEND_TO_FRIEND;
inline constexpr unsigned kHowToBreathe = CMD_HOW_TO_BREATHE;
inline constexpr unsigned kGoToWebsite = CMD_GO_TO_WEBSITE;
inline constexpr unsigned kAbout = CMD_ABOUT;
inline constexpr unsigned kExitProgram = CMD_EXIT_PROGRAM;
// Sent only by the frame's menu, which is never shown.
inline constexpr unsigned kStartPacer = CMD_START_PACER;
inline constexpr unsigned kStopPacer = CMD_STOP_PACER;
inline constexpr unsigned kAddTrayIcon = CMD_ADD_TRAY_ICON;
inline constexpr unsigned kRemoveTrayIcon = CMD_REMOVE_TRAY_ICON;
inline constexpr unsigned kGreeting = CMD_GREETING;
inline constexpr unsigned kColorSetting = CMD_COLOR_SETTING;
// Posted by start-up to its own frame once the pacer plays: the arguments the
// program was started with are carried out after whatever start-up queued
// before them, so that a start already told to end carries nothing out.
inline constexpr unsigned kRunStartupRequest = CMD_RUN_STARTUP_REQUEST;
// One command a pattern, in the order the Patterns menu lists them.
inline constexpr unsigned kPatternFirst = CMD_PATTERN_FIRST;
inline constexpr unsigned kSavePattern = CMD_SAVE_PATTERN;
inline constexpr unsigned kSavedPatternFirst = CMD_SAVED_PATTERN_FIRST;
// The tray menu's everyday controls: the user's pause and resume, and a
// timed session started, or ended while one runs.
inline constexpr unsigned kPausePacer = CMD_PAUSE_PACER;
inline constexpr unsigned kBreathingSession = CMD_BREATHING_SESSION;
// Opens Preferences; its Test button plays the sound being tried.
inline constexpr unsigned kPreferences = CMD_PREFERENCES;
inline constexpr unsigned kTestSound = CMD_TEST_SOUND;

// A run of command numbers, first to last, that one owner handles.
struct CommandRange {
  unsigned first;
  unsigned last;

  [[nodiscard]] constexpr bool Holds(unsigned id) const { return id >= first && id <= last; }
  [[nodiscard]] constexpr unsigned Size() const { return last - first + 1; }
};

// Who handles which numbers. The application object's own come first: the
// numbers its menus and dialogs have always had.
namespace range {
// The dialogs' buttons: the previews, Exit, the greeting's "Don't show
// again" and the special modes' sets.
inline constexpr CommandRange kAppButtons{1042, 1059};
// The tray and frame menus' items.
inline constexpr CommandRange kAppMenu{32771, 32812};
// Start-up's own request, from the command line.
inline constexpr CommandRange kStartupRequest{32813, 32829};
inline constexpr CommandRange kAppAbout{57664, 57664};
// The user's pause and the timed session.
inline constexpr CommandRange kPauseAndSession{32830, 32831};
// Preferences, and its Test button.
inline constexpr CommandRange kPreferences{32832, 32839};
inline constexpr CommandRange kPreferencesButtons{1060, 1069};
// The named patterns: one number each built-in, the save dialog, and one each
// saved pattern the menu can list.
inline constexpr CommandRange kBuiltInPatterns{32840, 32844};
inline constexpr CommandRange kSavePattern{32845, 32849};
inline constexpr CommandRange kSavedPatterns{32850, 32879};

inline constexpr CommandRange kAll[] = {
    kAppButtons,  kStartupRequest,     kAppMenu,         kAppAbout,    kPauseAndSession,
    kPreferences, kPreferencesButtons, kBuiltInPatterns, kSavePattern, kSavedPatterns};

[[nodiscard]] constexpr bool NoneOverlap() {
  for (const CommandRange& a : kAll) {
    if (a.first > a.last) return false;
    for (const CommandRange& b : kAll)
      if (&a != &b && a.first <= b.last && b.first <= a.last) return false;
  }
  return true;
}
static_assert(NoneOverlap(), "two command ranges overlap");
}  // namespace range

static_assert(range::kAppMenu.Holds(kChangeShape) && range::kAppMenu.Holds(kChangeRate) &&
              range::kAppMenu.Holds(kChangeAppearance) && range::kAppMenu.Holds(kSpecialModes) &&
              range::kAppMenu.Holds(kYourSpecialMode) && range::kAppMenu.Holds(kOptions) &&
              range::kAppMenu.Holds(kSendToFriend) && range::kAppMenu.Holds(kHowToBreathe) &&
              range::kAppMenu.Holds(kGoToWebsite) && range::kAppMenu.Holds(kStartPacer) &&
              range::kAppMenu.Holds(kStopPacer) && range::kAppMenu.Holds(kAddTrayIcon) &&
              range::kAppMenu.Holds(kRemoveTrayIcon) && range::kAppMenu.Holds(kGreeting) &&
              range::kAppMenu.Holds(kColorSetting));
static_assert(range::kStartupRequest.Holds(kRunStartupRequest));
static_assert(range::kAppButtons.Holds(kMoreCalming) && range::kAppButtons.Holds(kExtraCalming) &&
              range::kAppButtons.Holds(kYourSpecialModeSet) && range::kAppButtons.Holds(kRemoveMode) &&
              range::kAppButtons.Holds(kPreviewRate) && range::kAppButtons.Holds(kPreviewPattern) &&
              range::kAppButtons.Holds(kPreviewAppearance) && range::kAppButtons.Holds(kGreetingOff) &&
              range::kAppButtons.Holds(kExitProgram));
static_assert(range::kAppAbout.Holds(kAbout));
static_assert(range::kPauseAndSession.Holds(kPausePacer) && range::kPauseAndSession.Holds(kBreathingSession));
static_assert(range::kPreferences.Holds(kPreferences) && range::kPreferencesButtons.Holds(kTestSound));
static_assert(range::kBuiltInPatterns.first == kPatternFirst && range::kSavePattern.Holds(kSavePattern) &&
              range::kSavedPatterns.first == kSavedPatternFirst);
}  // namespace command
#endif
