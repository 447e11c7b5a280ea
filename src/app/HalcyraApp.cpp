#include "HalcyraApp.h"

#include <commctrl.h>

#include "AppPaths.h"
#include "AppTitles.h"
#include "EnginePlatform.h"
#include "MainFrame.h"
#include "PacerSettingsFile.h"

namespace {
constexpr char kComponentLibrariesFailed[] =
    "Halcyra could not start because the system's component libraries could not be initialised.";
}  // namespace

CHalcyraApp::CHalcyraApp() = default;

CHalcyraApp::~CHalcyraApp() = default;

bool CHalcyraApp::InitInstance() {
  if (!TakeCommandLine()) return false;
  if (AnotherCopyIsRunning()) return false;
  InitCommonControls();
  if (!CWinApp::InitInstance()) return false;
  DerivePaths();
  if (!StartupRequestNamesAKnownPacer()) return false;
  userPacersFolder = UserPacerSettingsFolder();
  if (!StartComponentLibraries()) {
    MessageBoxA(nullptr, kComponentLibrariesFailed, kMainFrameTitle, MB_OK | MB_ICONERROR);
    return false;
  }
  if (!CreateMainFrame()) return false;
  LoadSettings();
  ShowColorSetting(false);
  AddTrayIcon();
  pacer.Window().SetListener(this);
  LoadPreferences();
  FindStartupPacer();
  GreetAtStartup();
  RunStartupRequest();
  return true;
}

int CHalcyraApp::ExitInstance() {
  // A cue that sounds ends with the program, its device closed here.
  sound.OnPacerStopped();
  pacer.StopAtExit();
  ole_.End();
  return CWinApp::ExitInstance();
}

bool CHalcyraApp::AnotherCopyIsRunning() {
  // No class name: any top-level window with this title counts, hidden ones too.
  return FindWindowA(nullptr, kMainFrameTitle) != nullptr;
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

bool CHalcyraApp::StartComponentLibraries() { return ole_.Begin(); }

bool CHalcyraApp::CreateMainFrame() {
  mainFrame_ = std::make_unique<CMainFrame>(*this);
  mainFrame_->ReceiveCopyDataWith(commandLineReceiver_);
  if (!mainFrame_->Create()) return false;
  SetMainWnd(mainFrame_.get());
  return true;
}
