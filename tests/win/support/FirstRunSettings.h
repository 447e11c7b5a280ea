#pragma once

// The program's settings key, as the tests read it past the program, and the
// values a first run writes under it.

// Under HKEY_LOCAL_MACHINE, or HKEY_CURRENT_USER where the machine-wide key
// cannot be written.
inline constexpr char kSettingsKeyPath[] = "SOFTWARE\\Stillwave\\Halcyra 3.0.5";

struct FirstRunText {
  const char* name;
  const char* text;
};

// Every value a first run writes but AppPath, which depends on where the
// program runs from, with its text.
inline constexpr FirstRunText kFirstRunTexts[] = {
    {"LastPacerRun", "long blue bar.aad"},
    {"Opacity", "50"},
    {"PosnX", "50"},
    {"PosnY", "100"},
    {"ScaleX", "100"},
    {"ScaleY", "100"},
    {"MaintainAspect", "1"},
    {"Bpm", "7.5"},
    {"Inhale", "50"},
    {"Exhale", "50"},
    {"PauseIn", "0.0"},
    {"PauseEx", "0.0"},
    {"DisplayGreeting", "1"},
    {"YSM_Inhale", "50"},
    {"YSM_Exhale", "50"},
    {"YSM_PauseIn", "0.0"},
    {"YSM_PauseEx", "0.0"},
    {"MC_Inhale", "40"},
    {"MC_Exhale", "60"},
    {"MC_PauseIn", "0.0"},
    {"MC_PauseEx", "0.0"},
    {"EC_Inhale", "30"},
    {"EC_Exhale", "70"},
    {"EC_PauseIn", "5.0"},
    {"EC_PauseEx", "0.0"},
    {"RM_Inhale", "50"},
    {"RM_Exhale", "50"},
    {"RM_PauseIn", "0.0"},
    {"RM_PauseEx", "0.0"},
};
