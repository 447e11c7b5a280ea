// Start-up: the steps InitInstance runs, in their order, and the hidden main
// frame it makes, which only this file knows: the rest of the program reaches
// the frame as a window, and its tray icon through the frame's tray.
#include "HalcyraApp.h"

#include <commctrl.h>

#include "CrashNotice.h"
#include "CrashReporter.h"
#include "EngineUtil.h"
#include "MainFrame.h"
#include "PacerSettingsFile.h"
#include "PracticeLogFile.h"

namespace {
constexpr char kComponentLibrariesFailed[] =
    "Halcyra could not start because the system's component libraries could not be initialised.";
// Not the main frame's title: a second copy would take the box for a running
// copy.
constexpr char kErrorCaption[] = "Halcyra";
}  // namespace

bool CHalcyraApp::InitInstance() {
  if (!commandLine_.TakeCommandLine()) return false;
  // The symbol handler takes longer to start than the rest of start-up up to
  // the pacer; begun now, it is ready by the time the pacer's engine starts.
  EngineStartupAhead();
  if (StartAfterTheInstanceTest()) return true;
  // The program ends without its shutdown: the handler begun ahead is waited
  // for and stopped here, or its thread would run on into the process's end.
  EngineShutdown();
  return false;
}

bool CHalcyraApp::StartAfterTheInstanceTest() {
  InitCommonControls();
  if (!CWinApp::InitInstance()) return false;
  DerivePaths();
  if (!commandLine_.StartupRequestNamesKnownThings()) return false;
  userPacersFolder = UserPacerSettingsFolder();
  pauseAndSession_.practiceLogPath = PracticeLogPath();
  if (!StartComponentLibraries()) return false;
  if (!CreateMainFrame()) return false;
  LoadSettings();
  ShowColorSetting(false);
  preferences_.LoadPreferences();
  ShowTrayIconAndStartPacer();
  if (const auto crash = TakeCrashNotice(CrashReportFolder())) ShowTrayBalloon(*crash);
  commandLine_.QueueStartupRequest();
  GreetAtStartup();
  return true;
}

bool CHalcyraApp::StartComponentLibraries() {
  if (ole_.Begin()) return true;
  MessageBoxA(nullptr, kComponentLibrariesFailed, kErrorCaption, MB_OK | MB_ICONERROR);
  return false;
}

bool CHalcyraApp::CreateMainFrame() {
  auto frame = std::make_unique<CMainFrame>(*this);
  frame->ReceiveCopyDataWith(commandLine_.Receiver());
  frame->PrepareTrayMenuWith(*this);
  const bool created = frame->Create();
  tray_ = &frame->Tray();
  mainFrame_ = std::move(frame);
  if (!created) return false;
  SetMainWnd(mainFrame_.get());
  return true;
}
