#include "HalcyraApp.h"

#include <commctrl.h>

#include "AppPaths.h"
#include "CommandIds.h"
#include "CrashNotice.h"
#include "CrashReporter.h"
#include "EnginePlatform.h"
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

// Milliseconds since the system started, which never runs backward.
int64_t SystemTickMs() { return static_cast<int64_t>(GetTickCount64()); }
}  // namespace

CHalcyraApp::CHalcyraApp() : sessionTime_(&SystemTickMs) { pacer.Window().SetListener(this); }

CHalcyraApp::~CHalcyraApp() = default;

bool CHalcyraApp::InitInstance() {
  if (!TakeCommandLine()) return false;
  // The symbol handler takes longer to start than the rest of start-up up to
  // the pacer; begun now, it is ready by the time the pacer's engine starts.
  EngineStartupAhead();
  InitCommonControls();
  if (!CWinApp::InitInstance()) return false;
  DerivePaths();
  if (!StartupRequestNamesAKnownPacer()) return false;
  if (!StartupRequestNamesAKnownPattern()) return false;
  userPacersFolder = UserPacerSettingsFolder();
  practiceLogPath = PracticeLogPath();
  if (!StartComponentLibraries()) return false;
  if (!CreateMainFrame()) return false;
  LoadSettings();
  ShowColorSetting(false);
  LoadPreferences();
  ShowTrayIconAndStartPacer();
  if (const auto crash = TakeCrashNotice(CrashReportFolder()); crash && mainFrame_)
    mainFrame_->ShowTrayBalloon(*crash);
  // Behind what start-up queued so far: an Exit posted by the colour warning
  // closes the frame first, and the request goes with it; a frame already
  // closed takes none.
  if (startupRequest_ && MainWnd() != nullptr)
    PostMessageA(MainWnd()->GetSafeHwnd(), WM_COMMAND, command::kRunStartupRequest, 0);
  GreetAtStartup();
  return true;
}

int CHalcyraApp::ExitInstance() {
  // The minutes of a session cut short by the end of the program count too.
  EndSession();
  // A cue that sounds ends with the program, its device closed here.
  sound.OnPacerStopped();
  pacer.StopAtExit();
  ole_.End();
  return CWinApp::ExitInstance();
}

void CHalcyraApp::ShowTrayIconAndStartPacer() {
  // The icon first: the user can reach the program however the pacer fares.
  AddTrayIcon();
  FindStartupPacer();
}

void CHalcyraApp::DerivePaths() {
  const std::string moduleFile = engine_platform::ProgramFileName();
  // Without its own path the program has no folder of its own to read from
  // or write to: the catalogue then finds nothing.
  if (moduleFile.empty()) return;
  AppPaths paths = DeriveAppPaths(moduleFile);
  exePath = std::move(paths.exePath);
  pacersFolder = std::move(paths.pacersFolder);
}

bool CHalcyraApp::StartComponentLibraries() {
  if (ole_.Begin()) return true;
  MessageBoxA(nullptr, kComponentLibrariesFailed, kErrorCaption, MB_OK | MB_ICONERROR);
  return false;
}

bool CHalcyraApp::CreateMainFrame() {
  mainFrame_ = std::make_unique<CMainFrame>(*this);
  mainFrame_->ReceiveCopyDataWith(commandLineReceiver_);
  mainFrame_->PrepareTrayMenuWith(*this);
  if (!mainFrame_->Create()) return false;
  SetMainWnd(mainFrame_.get());
  return true;
}
