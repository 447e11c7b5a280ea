#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AnimWndListener.h"
#include "Appearance.h"
#include "BreathSound.h"
#include "CommandLine.h"
#include "CommandLineReceiver.h"
#include "CommandLineRecord.h"
#include "DesktopSight.h"
#include "OleSession.h"
#include "PacerController.h"
#include "Preferences.h"
#include "SettingsFormat.h"
#include "WinApp.h"

class CMainFrame;
class CChangeRateDlg;
class CChangeAppearanceDlg;
class CSpecialModesDlg;
class CYourSpecialModeDlg;
class CPreferencesDlg;

// The application object: runs start-up and shutdown and owns the program's
// state for the whole run. Every command ends in one of its operations.
class CHalcyraApp : public fw::CWinApp, public CDesktopSightListener, public CAnimWndListener {
 public:
  CHalcyraApp();
  ~CHalcyraApp() override;

  bool InitInstance() override;
  int ExitInstance() override;
  // The command table: every command of the program the frame passes on.
  bool OnCommand(UINT id) override;

  // Settings store.
  void LoadSettings();
  void WriteFirstRunDefaults();
  void ReloadPositionAndPattern();
  void ReadLastPacerRun();
  void SaveRate();
  void SavePattern();
  void SaveYourSpecialMode();
  void SaveLastPacerRun();
  void TurnGreetingOff();

  // Breathing pattern and special modes.
  // The current pattern's four values as one set.
  [[nodiscard]] ModeSet Pattern() const { return {inhale, exhale, pauseIn, pauseEx}; }
  void SetPattern(const ModeSet& pattern);
  // What OK in Change Rate and in Special Modes makes lasting.
  void AcceptRate(int rate);
  void AcceptPattern(const ModeSet& pattern);
  void ApplyRate(int rate);
  void ApplyPattern(int newInhale, int newExhale, int newPauseIn, int newPauseEx);
  void LoadModeSet(const char* prefix);
  void ChangeRate();
  // The Special Modes and Your Special Mode flows (HalcyraAppSpecialModes.cpp).
  void SpecialModes();
  void YourSpecialMode();
  // Command 1047: the open Your Special Mode dialog's pattern, else the
  // current one.
  void PreviewPattern();
  // What every other pattern apply plays: the open Special Modes dialog's
  // four values, else the current pattern.
  [[nodiscard]] ModeSet PatternToPlay() const;
  void WritePatternIntoModesDlg();

  // Pacer catalogue and per-pacer settings.
  void FindStartupPacer();
  void DerivePacerIniPath();
  void ReadPacerSettings();
  void WritePacerSettings();
  void StartPacer();
  // Stops the pacer and shuts the engine down.
  void StopPacer();
  void RestartPacer();
  // What follows the choice in Change Shape: the chosen pacer becomes the
  // current one and, while a pacer plays, plays in its place.
  void TakeChosenPacer(const std::string& chosenPacerPath, const std::string& chosenIniPath);
  void ApplyAppearance(int newOpacity, int newScaleX, int newScaleY);
  // The Change Appearance flow and its preview, command 1043
  // (HalcyraAppChangeAppearance.cpp).
  void ChangeAppearance();
  void PreviewAppearance();
  // What OK in Change Appearance makes lasting: the current pacer's own
  // settings file, never the store.
  void AcceptAppearance(const Appearance& appearance);

  // The shape chooser and the panels.
  // Answers true for the commands of the panels, after running them.
  [[nodiscard]] bool OnPanelCommand(UINT id);
  // Opens Change Shape and takes the pacer chosen there.
  void SwitchPacer();
  void ShowOptions();
  void ShowGreeting();
  // Start-up's greeting, unless the store turned it off.
  void GreetAtStartup();
  void ShowAbout();
  // The colour-depth warning; at start-up (not from the menu) it shows only
  // on a display below 32 bits per pixel, and closing it ends the program.
  void ShowColorSetting(bool openedFromMenu);

  // Preferences (HalcyraAppPreferences.cpp): the breath sounds, the start at
  // log-on and the pacer's hiding from capture.
  // Start-up's reading of the store, and the pacer's sound and capture set
  // from it.
  void LoadPreferences();
  void SavePreferences() const;
  // Hands the sound its choice and tells the pacer window whether to hide
  // from capture.
  void ApplyPreferences();
  void ShowPreferences();
  // Command 1061: the open Preferences dialog's sound, once each way.
  void TestSound();
  // What OK in Preferences makes lasting: the store, the Run entry, and the
  // sound and capture applied.
  void AcceptPreferences(const Preferences& accepted);

  // Commands and shell actions.
  void SendToFriend();
  void GoToWebsite();
  void HowToBreathe();
  void ExitProgram();
  void AddTrayIcon();
  void RemoveTrayIcon();
  // The hidden main frame, the owner of the tray icon; false when it could
  // not be made.
  [[nodiscard]] bool CreateMainFrame();

  // The command line (HalcyraAppCommandLine.cpp). Carries out a checked
  // request as the matching dialogs' OK would, whole; nothing while a modal
  // window of the program is open, whose own OK or Cancel would overwrite
  // the change.
  [[nodiscard]] command_line::Answer RunCommandLine(const command_line::Request& request);

  // Set only while the dialog is modal, so a command can read its values.
  CChangeRateDlg* openRateDlg = nullptr;
  CChangeAppearanceDlg* openAppearanceDlg = nullptr;
  CSpecialModesDlg* openModesDlg = nullptr;
  CYourSpecialModeDlg* openYsmDlg = nullptr;
  CPreferencesDlg* openPreferencesDlg = nullptr;

  std::string exePath;
  std::string pacersFolder;
  std::string pacerPath;
  std::string pacerIniPath;
  // Where pacer settings go when the Pacers folder refuses them; empty when
  // unknown, and then nothing takes over.
  std::string userPacersFolder;
  std::string pacerName = "long blue bar.aad";

  int opacity = 500;  // tenths of a percent
  int posX = 50;      // whole percent of the work area
  int posY = 100;
  int scaleX = 100;  // whole percent
  int scaleY = 100;
  bool maintainAspect = true;
  bool showGreeting = true;

  int bpm = 750;     // hundredths of a breath per minute
  int inhale = 500;  // tenths of a percent of one breath
  int exhale = 500;
  int pauseIn = 0;  // milliseconds
  int pauseEx = 0;

  // The sound, the start at log-on and the capture, as last accepted.
  Preferences preferences;

  // The pacer window, the loaded pacer and what they were last handed.
  CPacerController pacer;
  // The pacer's breath cues, driven by its phase changes.
  CBreathSound sound;

 private:
  // While nobody can see the desktop the pacer's ticks wait; they go on from
  // the frame shown once it is seen again. Nothing is stored.
  void OnDesktopUnseen() override;
  void OnDesktopSeen() override;
  // The pacer window's phase changes, which the sound follows.
  void OnPhaseChanged(PhaseState entered) override;

  // Start-up steps, in the order InitInstance runs them.
  static bool AnotherCopyIsRunning();
  void DerivePaths();
  [[nodiscard]] bool StartComponentLibraries();
  // The current rate, pattern and appearance, as the pacer window is handed them.
  [[nodiscard]] PacerState CurrentPacerState() const;
  // Start-up's share of the command line. False when the arguments were
  // answered here (help, the version, bad ones, a running copy took them,
  // Exit with no copy running); the exit code then says how.
  [[nodiscard]] bool TakeCommandLine();
  // A start for a pacer that Change Shape does not list starts nothing.
  [[nodiscard]] bool StartupRequestNamesAKnownPacer();
  // The pacer of Change Shape's row of that name in the Pacers folder.
  [[nodiscard]] std::optional<thumbnail::PacerChoice> PacerNamed(const std::string& name) const;
  // Once start-up is done, the arguments it was started with.
  void RunStartupRequest();

  COleSession ole_;
  std::unique_ptr<CMainFrame> mainFrame_;
  CCommandLineReceiver commandLineReceiver_{*this};
  std::optional<command_line::Request> startupRequest_;
};

// The one application object of the process.
CHalcyraApp& TheApp();
