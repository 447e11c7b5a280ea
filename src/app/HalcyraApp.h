#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AnimWndListener.h"
#include "Appearance.h"
#include "BlockingDialogs.h"
#include "BreathSound.h"
#include "BreathingSessionRules.h"
#include "CivilDate.h"
#include "CommandLine.h"
#include "CommandLineReceiver.h"
#include "CommandLineRecord.h"
#include "DesktopSight.h"
#include "InstanceLock.h"
#include "OleSession.h"
#include "PacerController.h"
#include "Preferences.h"
#include "SavedPatterns.h"
#include "SessionClock.h"
#include "SessionTimer.h"
#include "SettingsFormat.h"
#include "TrayMenuListener.h"
#include "WinApp.h"

class CMainFrame;
class CChangeRateDlg;
class CChangeAppearanceDlg;
class CSpecialModesDlg;
class CYourSpecialModeDlg;
class CPreferencesDlg;
class CSavePatternDlg;

// The application object: runs start-up and shutdown and owns the program's
// state for the whole run. Every command ends in one of its operations.
class CHalcyraApp : public fw::CWinApp,
                    public CDesktopSightListener,
                    public CTrayMenuListener,
                    public CAnimWndListener {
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

  // Named patterns (HalcyraAppPatterns.cpp).
  // The current rate and pattern as one.
  [[nodiscard]] BreathingPattern CurrentPattern() const { return {bpm, Pattern()}; }
  // Answers true for the Patterns menu's commands, after running them.
  [[nodiscard]] bool OnPatternCommand(UINT id);
  // As OK in Change Rate and OK in Special Modes together would: the rate
  // and the pattern made current and stored, and the pacer restarted once.
  void ChoosePattern(const BreathingPattern& pattern);
  // The Patterns sub-menu of the tray menu about to show.
  void FillPatternsMenu(HMENU trayPopup);
  // A pattern is chosen only while no dialog is open whose OK or Cancel
  // would write over it, or save another.
  [[nodiscard]] bool PatternsAreChoosable() const;
  void SavePatternAs();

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
  // request as the matching dialogs' OK would, whole; nothing while a dialog
  // is open whose own OK or Cancel would overwrite the change, unless the
  // request ends the program, and with it that dialog. The reply names that
  // dialog.
  [[nodiscard]] command_line::Reply RunCommandLine(const command_line::Request& request);
  // The platform's component libraries; false, after an error box, when they
  // cannot be started.
  [[nodiscard]] bool StartComponentLibraries();

  // The tray menu's items that follow the program's state (HalcyraAppTrayMenu.cpp).
  void OnTrayMenuShowing(HMENU popup) override;

  // Everyday control (HalcyraAppSession.cpp): the user's pause, which holds
  // through every restart, lock and change until the user resumes, and timed
  // sessions, whose minutes go into the practice log.
  void PausePacer();
  void ResumePacer();
  void TogglePause();
  [[nodiscard]] bool PacerPausedByUser() const { return pacer.Window().IsPausedByUser(); }
  // Command 32831: the Breathing Session dialog, or the end of the session
  // that runs.
  void BreathingSession();
  // A session of minutes, resuming the pacer; one that runs ends first.
  // Without a pacer that plays none starts.
  void StartSession(int minutes, SessionEnd end);
  // Ends the session that runs at once, without the balloon; its minutes so
  // far go into the log.
  void EndSession();
  [[nodiscard]] bool SessionRuns() const { return session_.has_value(); }
  // The pause and session parts of a second copy's request.
  void RunEverydayRequest(const command_line::Request& request);
  // The texts of the pause and session items as they stand.
  void ShowPauseAndSessionState(HMENU popup) const;
  // The session's clock: milliseconds on a clock that only runs forward.
  using SessionTime = int64_t (*)();
  void SetSessionTime(SessionTime time) { sessionTime_ = time; }

  // Set only while the dialog is modal, so a command can read its values.
  CChangeRateDlg* openRateDlg = nullptr;
  CChangeAppearanceDlg* openAppearanceDlg = nullptr;
  CSpecialModesDlg* openModesDlg = nullptr;
  CYourSpecialModeDlg* openYsmDlg = nullptr;
  CSavePatternDlg* openSavePatternDlg = nullptr;
  CPreferencesDlg* openPreferencesDlg = nullptr;

  std::string exePath;
  std::string pacersFolder;
  std::string pacerPath;
  std::string pacerIniPath;
  // Where pacer settings go when the Pacers folder refuses them; empty when
  // unknown, and then nothing takes over.
  std::string userPacersFolder;
  std::string pacerName = "long blue bar.aad";
  // practice.csv; empty when the application-data folder is unknown, and
  // then no session's minutes are kept.
  std::string practiceLogPath;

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
  // A place the user dragged the pacer to is kept, and the pacer returns
  // there at the next start and the next change of shape.
  void OnDragEnded(const pacer_placement::PacerPlace& place) override;
  // The hot key ended the program: its icon goes with it.
  void OnDestroyed() override;
  // The pacer window's phase changes, which a session due and the sound
  // follow.
  void OnPhaseChanged(PhaseState entered) override;
  // A session due ends as its breath ends, when the next inhale begins.
  void EndSessionDueAt(PhaseState entered);
  // Whether the pacer plays where it can be seen decides what the session's
  // clock counts and whether a cue may sound.
  void FollowPacerInSight();

  struct RunningSession {
    CSessionClock clock;
    SessionEnd end;
    // The day its minutes count for: the day it began.
    CivilDate day;
  };
  // A pacer plays that shows frames: not a stopped one, nor one whose file
  // did not load.
  [[nodiscard]] bool PacerPlays() const;
  // Whether time now counts toward a session: a pacer plays, the user has
  // not paused it, and the desktop is seen.
  [[nodiscard]] bool PacerPlaysInSight() const;
  // Tells the session's clock whether time counts now.
  void FollowSessionClock();
  // While the session's clock counts, its timer waits for the session's
  // time and one breath more: a pacer whose breath never comes round (one
  // or two frames) ends its session then.
  void WatchSession();
  void OnSessionTimer();
  // The running session's end: its minutes into the log, then, when it ran
  // its time, the chosen ending and the balloon.
  void FinishSession(bool completed);

  // Start-up steps, in the order InitInstance runs them.
  void DerivePaths();
  // The current rate, pattern and appearance, as the pacer window is handed them.
  [[nodiscard]] PacerState CurrentPacerState() const;
  // Where the pacer is to go, as the store holds it.
  [[nodiscard]] PacerPosition CurrentPosition() const;
  // Start-up's share of the command line and the single-instance test.
  // False when the start ends here (help, the version, bad arguments,
  // another copy runs and was handed the request, Exit with no copy
  // running); the exit code then says how.
  [[nodiscard]] bool TakeCommandLine();
  // Hands the request to the running copy and takes its answer as this
  // copy's exit code.
  void ForwardToRunningCopy(const std::vector<std::string>& arguments, const command_line::Request& request);
  // Prints what the answer needs said and sets the exit code it stands for.
  void Report(const std::optional<command_line::Reply>& reply, const command_line::Request& request);
  // A start for a pacer that Change Shape does not list starts nothing.
  [[nodiscard]] bool StartupRequestNamesAKnownPacer();
  // Nor does one for a pattern that is neither built in nor saved.
  [[nodiscard]] bool StartupRequestNamesAKnownPattern();
  // The pacer of Change Shape's row of that name in the Pacers folder, when
  // that pacer can be played.
  [[nodiscard]] std::optional<thumbnail::PacerChoice> PacerNamed(const std::string& name) const;
  // The arguments the program was started with, once the pacer plays
  // (command kRunStartupRequest); once only.
  void RunStartupRequest();

  COleSession ole_;
  std::unique_ptr<CMainFrame> mainFrame_;
  CCommandLineReceiver commandLineReceiver_{*this};
  std::optional<command_line::Request> startupRequest_;
  // Held by the flows of the dialogs that refuse a request while open.
  command_line::CBlockingDialogs blockingDialogs_;
  CInstanceLock instanceLock_;
  // The user's patterns as the Patterns menu last showed them: its commands
  // choose from these.
  SavedPatterns shownPatterns_;
  SessionTime sessionTime_;
  std::optional<RunningSession> session_;
  CSessionTimer sessionTimer_{[this] { OnSessionTimer(); }};
  // The last session's minutes could not be added to the log.
  bool practiceLogNotWritten_ = false;
};

// The one application object of the process.
CHalcyraApp& TheApp();
