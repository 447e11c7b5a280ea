#pragma once

#include <optional>
#include <string>

#include "ModeSet.h"
#include "SoundChoice.h"
#include "ValueText.h"

// The texts under the settings key and how they turn into the values held in
// memory. A missing value and an empty text are alike: the default applies.

// Names of the values under the settings key.
inline constexpr char kLastPacerRunValue[] = "LastPacerRun";
inline constexpr char kOpacityValue[] = "Opacity";
inline constexpr char kPosnXValue[] = "PosnX";
inline constexpr char kPosnYValue[] = "PosnY";
// The device name of the display PosnX and PosnY are percent of; missing or
// empty, the primary display.
inline constexpr char kPosnDisplayValue[] = "PosnDisplay";
inline constexpr char kScaleXValue[] = "ScaleX";
inline constexpr char kScaleYValue[] = "ScaleY";
inline constexpr char kMaintainAspectValue[] = "MaintainAspect";
inline constexpr char kBpmValue[] = "Bpm";
inline constexpr char kDisplayGreetingValue[] = "DisplayGreeting";
inline constexpr char kAppPathValue[] = "AppPath";

// The Preferences: the breath sounds and whether the pacer is hidden from
// capture. A copy of the program that knows none of them ignores them, and
// when they are missing the sound is off and the pacer shows in captures.
inline constexpr char kSoundStyleValue[] = "SoundStyle";
inline constexpr char kSoundVolumeValue[] = "SoundVolume";
inline constexpr char kInhaleSoundFileValue[] = "InhaleSoundFile";
inline constexpr char kExhaleSoundFileValue[] = "ExhaleSoundFile";
inline constexpr char kHideFromCaptureValue[] = "HideFromCapture";

// The four values of a breathing pattern. Behind a special-mode set's prefix
// they name that set; with no prefix, the current pattern.
inline constexpr char kInhaleValue[] = "Inhale";
inline constexpr char kExhaleValue[] = "Exhale";
inline constexpr char kPauseInValue[] = "PauseIn";
inline constexpr char kPauseExValue[] = "PauseEx";
inline constexpr char kCurrentPatternPrefix[] = "";
inline constexpr char kYourSpecialModePrefix[] = "YSM_";
inline constexpr char kMoreCalmingPrefix[] = "MC_";
inline constexpr char kExtraCalmingPrefix[] = "EC_";
inline constexpr char kRemoveModePrefix[] = "RM_";

// Defaults of missing values, in the units held in memory.
inline constexpr int kDefaultOpacity = 500;  // tenths of a percent
inline constexpr int kDefaultPosX = 50;      // whole percent
inline constexpr int kDefaultPosY = 100;
inline constexpr int kDefaultScale = 100;
inline constexpr bool kDefaultMaintainAspect = true;
inline constexpr int kDefaultRate = 750;  // hundredths of a breath per minute

// Texts as they are written. The rate, pause, share and whole-number texts
// are the dialogs' own (ValueText.h), so that the store writes a value as its
// box shows it.
std::string FlagText(bool flag);                      // "1" or "0"
std::string AppPathText(const std::string& exePath);  // the program's folder, no trailing backslash

// Readings, each giving its default for an empty text.
int ReadWholePercent(const std::string& text, int fallback);
bool ReadMaintainAspect(const std::string& text);
int ReadOpacity(const std::string& text);
int ReadRate(const std::string& text);
int ReadShare(const std::string& text);
int ReadPause(const std::string& text);
// The style's name; off for a text that names none.
SoundStyle ReadSoundStyle(const std::string& text);
// A whole number within 0 .. 100; the default for an empty text.
int ReadSoundVolume(const std::string& text);
// True only for a number above 0.
bool ReadFlag(const std::string& text);
// The start-up greeting is shown unless the value is present with a number of
// 0 or less; an empty text counts as 0 here.
bool GreetingIsShown(const std::optional<std::string>& text);
