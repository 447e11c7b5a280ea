#include "HalcyraApp.h"

#include "AppPaths.h"
#include "Dialog.h"
#include "EnginePlatform.h"
#include "FrameTray.h"

CHalcyraApp::CHalcyraApp() { pacer.Window().SetListener(this); }

CHalcyraApp::~CHalcyraApp() = default;

int CHalcyraApp::ExitInstance() {
  NoteProgramEnding();
  // A cue that sounds ends with the program, its device closed here.
  NotePacerStopping();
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

// The parts' share of everything, in one place.

bool CHalcyraApp::OnCommand(UINT id) {
  if (BroughtForward(id)) return true;
  for (CAppPart* part : parts_) {
    if (part->OwnsCommand(id)) {
      part->OnCommand(id);
      return true;
    }
  }
  return OnOwnCommand(id);
}

// A second dialog would run in the first one's modal loop, and a flood of
// requests would nest dialogs until the thread's stack ran out; each flow
// also keeps one dialog's values and its record of the open dialog, which a
// second one would clear as it closed.
bool CHalcyraApp::BroughtForward(UINT id) const {
  UINT templateId = OwnDialogOf(id);
  for (const CAppPart* part : parts_)
    if (templateId == 0) templateId = part->DialogOf(id);
  if (templateId == 0) return false;
  const fw::CDialog* open = fw::CDialog::OpenFromTemplate(templateId);
  if (open == nullptr) return false;
  open->BringToFront();
  return true;
}

void CHalcyraApp::OnTrayMenuShowing(HMENU popup) {
  for (CAppPart* part : parts_) part->PrepareTrayMenu(popup);
}

void CHalcyraApp::OnPhaseChanged(PhaseState entered) {
  for (CAppPart* part : parts_) part->OnPhaseEntered(entered);
}

void CHalcyraApp::PacerSightChanged() {
  for (CAppPart* part : parts_) part->OnPacerSightChanged();
}

void CHalcyraApp::NotePacerStarted() {
  for (CAppPart* part : parts_) part->OnPacerStarted();
}

void CHalcyraApp::NotePacerStopping() {
  for (CAppPart* part : parts_) part->OnPacerStopping();
}

void CHalcyraApp::NoteProgramEnding() {
  for (CAppPart* part : parts_) part->OnProgramEnding();
}

std::optional<command_line::Answer> CHalcyraApp::PartsRefusalOf(const command_line::Request& request) const {
  for (const CAppPart* part : parts_)
    if (std::optional<command_line::Answer> refusal = part->RefusalOf(request)) return refusal;
  return std::nullopt;
}

void CHalcyraApp::RunPartsShare(const command_line::Request& request) {
  for (CAppPart* part : parts_) part->RunRequest(request);
}

void CHalcyraApp::ShowTrayBalloon(const std::string& text) {
  if (tray_ != nullptr) tray_->ShowBalloon(text);
}

void CHalcyraApp::ShowPausedInTrayTip(bool paused) {
  if (tray_ != nullptr) tray_->ShowPaused(paused);
}

HWND CHalcyraApp::FrameWindow() const { return MainWnd() != nullptr ? MainWnd()->GetSafeHwnd() : nullptr; }
