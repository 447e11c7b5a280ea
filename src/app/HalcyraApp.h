#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AnimWndListener.h"
#include "AppPart.h"
#include "Appearance.h"
#include "CommandLinePart.h"
#include "DesktopSight.h"
#include "FrameWnd.h"
#include "OleSession.h"
#include "PacerController.h"
#include "PartHost.h"
#include "PatternsPart.h"
#include "PauseAndSessionPart.h"
#include "PreferencesPart.h"
#include "SettingsFormat.h"
#include "TrayMenuListener.h"
#include "WinApp.h"

class CFrameTray;
class CChangeRateDlg;
class CChangeAppearanceDlg;
class CSpecialModesDlg;
class CYourSpecialModeDlg;

// The application object: runs start-up and shutdown and owns the program's
// state for the whole run. It hosts the everyday features as parts, and
// routes to them, in one place, their commands and what the pacer, the tray
// menu and the command line tell them.
class CHalcyraApp : public fw::CWinApp,
                    public CDesktopSightListener,
                    public CTrayMenuListener,
                    public CAnimWndListener,
                    public CPartHost {
 public:
  CHalcyraApp();
  ~CHalcyraApp() override;

  bool InitInstance() override;
  int ExitInstance() override;
  // The command table: every command of the program the frame passes on,
  // each part's to its part.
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
  // PosnX, PosnY and PosnDisplay, from the members.
  void SavePosition();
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
  // The Special Modes and Your Special Mode flows.
  void SpecialModes();
  void YourSpecialMode();
  // Command 1047: the open Your Special Mode dialog's pattern, else the
  // current one.
  void PreviewPattern();
  // What every other pattern apply plays: the open Special Modes dialog's
  // four values, else the current pattern.
  [[nodiscard]] ModeSet PatternToPlay() const;
  void WritePatternIntoModesDlg();

  // The current rate and pattern as one.
  [[nodiscard]] BreathingPattern CurrentPattern() const override { return {bpm, Pattern()}; }
  void ChoosePattern(const BreathingPattern& pattern) override;
  [[nodiscard]] bool BreathingDialogOpen() const override;

  // Pacer catalogue and per-pacer settings.
  // Start-up's tray icon, then its pacer.
  void ShowTrayIconAndStartPacer();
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
  // The Change Appearance flow and its preview, command 1043.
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

  // A request from the command line: its host's share (the pacer, the mode,
  // the rate, the appearance, the panels and Exit) with every part's.
  [[nodiscard]] command_line::Answer CarryOut(const command_line::Request& request) override;
  // The platform's component libraries; false, after an error box, when they
  // cannot be started.
  [[nodiscard]] bool StartComponentLibraries();

  // The tray menu's items that follow the program's state, readied by the
  // parts.
  void OnTrayMenuShowing(HMENU popup) override;

  // The parts, for the tests that work them.
  CPauseAndSessionPart& PauseAndSessionPart() { return pauseAndSession_; }
  CPatternsPart& PatternsPart() { return patterns_; }
  CPreferencesPart& PreferencesPart() { return preferences_; }
  CCommandLinePart& CommandLinePart() { return commandLine_; }

  // Set only while the dialog is modal, so a command can read its values.
  CChangeRateDlg* openRateDlg = nullptr;
  CChangeAppearanceDlg* openAppearanceDlg = nullptr;
  CSpecialModesDlg* openModesDlg = nullptr;
  CYourSpecialModeDlg* openYsmDlg = nullptr;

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
  // The device name of the display whose work area that is; empty for the
  // primary display.
  std::string posDisplay;
  int scaleX = 100;  // whole percent
  int scaleY = 100;
  bool maintainAspect = true;
  bool showGreeting = true;

  int bpm = 750;     // hundredths of a breath per minute
  int inhale = 500;  // tenths of a percent of one breath
  int exhale = 500;
  int pauseIn = 0;  // milliseconds
  int pauseEx = 0;

  // The pacer window, the loaded pacer and what they were last handed.
  CPacerController pacer;

 private:
  // What the parts are handed.
  void ShowTrayBalloon(const std::string& text) override;
  void ShowPausedInTrayTip(bool paused) override;
  void PacerSightChanged() override;
  [[nodiscard]] HWND FrameWindow() const override;
  [[nodiscard]] const std::string& ProgramPath() const override { return exePath; }
  [[nodiscard]] const std::string& PacersFolderPath() const override { return pacersFolder; }
  void SetProgramExitCode(int code) override { SetExitCode(code); }

  // While nobody can see the desktop the pacer's ticks wait; they go on from
  // the frame shown once it is seen again. Nothing is stored.
  void OnDesktopUnseen() override;
  void OnDesktopSeen() override;
  // A place the user dragged the pacer to is kept, and the pacer returns
  // there at the next start and the next change of shape.
  void OnDragEnded(const pacer_placement::PacerPlace& place) override;
  // The hot key ended the program: its icon goes with it.
  void OnDestroyed() override;
  // The pacer window's phase changes, which the parts follow.
  void OnPhaseChanged(PhaseState entered) override;

  // Start-up from the single-instance test on; false when the start ends
  // there.
  [[nodiscard]] bool StartAfterTheInstanceTest();
  // Start-up steps, in the order InitInstance runs them.
  void DerivePaths();
  // The current rate, pattern and appearance, as the pacer window is handed them.
  [[nodiscard]] PacerState CurrentPacerState() const;
  // Where the pacer is to go, as the store holds it.
  [[nodiscard]] PacerPosition CurrentPosition() const;
  // The commands of the application's own.
  [[nodiscard]] bool OnOwnCommand(UINT id);
  // The template of the dialog one of them opens; 0 for none.
  [[nodiscard]] static UINT OwnDialogOf(UINT id);
  // Every dialog is open once at most: a command for one that is open brings
  // it forward instead. Answers whether the command found its dialog open.
  [[nodiscard]] bool BroughtForward(UINT id) const;
  // What the parts are told, in the order of parts_.
  void NotePacerStarted();
  void NotePacerStopping();
  void NoteProgramEnding();
  [[nodiscard]] std::optional<command_line::Answer> PartsRefusalOf(
      const command_line::Request& request) const;
  void RunPartsShare(const command_line::Request& request);
  // Held by the flows of the dialogs that refuse a request while open.
  [[nodiscard]] command_line::CBlockingDialogs& BlockingDialogs() { return commandLine_.BlockingDialogs(); }

  COleSession ole_;
  // The hidden main frame, known here only as a window, and its tray.
  std::unique_ptr<fw::CFrameWnd> mainFrame_;
  CFrameTray* tray_ = nullptr;
  CCommandLinePart commandLine_{*this};
  CPauseAndSessionPart pauseAndSession_{*this, pacer, commandLine_.BlockingDialogs()};
  CPatternsPart patterns_{*this, commandLine_.BlockingDialogs()};
  CPreferencesPart preferences_{*this, pacer, commandLine_.BlockingDialogs()};
  // In the order they hear of things: a session that ends at a phase change
  // pauses the pacer before the sound hears of it, so no cue sounds for the
  // breath it does not take.
  CAppPart* const parts_[4] = {&patterns_, &pauseAndSession_, &preferences_, &commandLine_};
};

// The one application object of the process.
CHalcyraApp& TheApp();
