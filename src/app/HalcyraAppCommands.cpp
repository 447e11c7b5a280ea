#include "AboutIds.h"
#include "ChangeAppearanceIds.h"
#include "ChangeRateDlg.h"
#include "ChangeRateIds.h"
#include "ChangeShapeIds.h"
#include "ColorSettingIds.h"
#include "CommandIds.h"
#include "FrameTray.h"
#include "GreetingIds.h"
#include "HalcyraApp.h"
#include "MailText.h"
#include "OptionsIds.h"
#include "ProductAddresses.h"
#include "SettingsFormat.h"
#include "ShellActions.h"
#include "SpecialModesIds.h"
#include "YourSpecialModeIds.h"

namespace {

// The dialog each of the application's own commands opens, by its template.
struct CommandDialog {
  UINT command;
  UINT templateId;
};

constexpr CommandDialog kCommandDialogs[] = {
    {command::kChangeRate, IDD_CHANGE_RATE},
    {command::kSpecialModes, IDD_SPECIAL_MODES},
    {command::kYourSpecialMode, IDD_YOUR_SPECIAL_MODE},
    {command::kChangeAppearance, IDD_CHANGE_APPEARANCE},
    {command::kChangeShape, IDD_CHANGE_SHAPE},
    {command::kOptions, IDD_OPTIONS},
    {command::kGreeting, IDD_GREETING},
    {command::kAbout, IDD_ABOUT},
    {command::kColorSetting, IDD_COLOR_SETTING},
};

}  // namespace

UINT CHalcyraApp::OwnDialogOf(UINT id) {
  for (const CommandDialog& opens : kCommandDialogs)
    if (opens.command == id) return opens.templateId;
  return 0;
}

bool CHalcyraApp::OnOwnCommand(UINT id) {
  if (OnPanelCommand(id)) return true;
  switch (id) {
    case command::kChangeRate:
      ChangeRate();
      return true;
    case command::kPreviewRate:
      ApplyRate(openRateDlg != nullptr ? openRateDlg->GetRateHundredths() : bpm);
      return true;
    case command::kPreviewPattern:
      PreviewPattern();
      return true;
    case command::kPreviewAppearance:
      PreviewAppearance();
      return true;
    case command::kSpecialModes:
      SpecialModes();
      return true;
    case command::kYourSpecialMode:
      YourSpecialMode();
      return true;
    case command::kChangeAppearance:
      ChangeAppearance();
      return true;
    case command::kMoreCalming:
      LoadModeSet(kMoreCalmingPrefix);
      return true;
    case command::kExtraCalming:
      LoadModeSet(kExtraCalmingPrefix);
      return true;
    case command::kYourSpecialModeSet:
      LoadModeSet(kYourSpecialModePrefix);
      return true;
    case command::kRemoveMode:
      LoadModeSet(kRemoveModePrefix);
      return true;
    case command::kGreetingOff:
      TurnGreetingOff();
      return true;
    case command::kSendToFriend:
      SendToFriend();
      return true;
    case command::kHowToBreathe:
      HowToBreathe();
      return true;
    case command::kGoToWebsite:
      GoToWebsite();
      return true;
    case command::kExitProgram:
      ExitProgram();
      return true;
    case command::kStartPacer:
      StartPacer();
      return true;
    case command::kStopPacer:
      StopPacer();
      return true;
    case command::kAddTrayIcon:
      AddTrayIcon();
      return true;
    case command::kRemoveTrayIcon:
      RemoveTrayIcon();
      return true;
    default:
      return false;
  }
}

void CHalcyraApp::SendToFriend() { OpenWithShell(ComposeRecommendationMail(kWebsiteHost)); }

void CHalcyraApp::GoToWebsite() { OpenWithShell(kWebsiteTrackingAddress); }

void CHalcyraApp::HowToBreathe() { StartTutorial(exePath); }

void CHalcyraApp::ExitProgram() {
  // Before anything else: at the end of the Windows session the process may
  // end as soon as this returns.
  NoteProgramEnding();
  RemoveTrayIcon();
  // Sent, not posted: the frame is closed and the quit message queued
  // before this command returns.
  if (MainWnd() != nullptr) SendMessageA(MainWnd()->GetSafeHwnd(), WM_COMMAND, fw::kAppExitCommand, 0);
}

void CHalcyraApp::AddTrayIcon() {
  if (tray_ != nullptr) tray_->Add();
}

void CHalcyraApp::RemoveTrayIcon() {
  if (tray_ != nullptr) tray_->Remove();
}

command_line::Answer CHalcyraApp::CarryOut(const command_line::Request& request) {
  using command_line::Answer;
  std::optional<thumbnail::PacerChoice> chosen;
  if (request.shapeName) {
    chosen = PlayablePacerNamed(pacersFolder, *request.shapeName);
    if (!chosen) return Answer::kUnknownShape;
  }
  if (const std::optional<Answer> refusal = PartsRefusalOf(request)) return *refusal;
  // Everything is checked: from here the request is carried out whole. The
  // pacer comes first, since changing it reads the pattern from the store and
  // the appearance from the new pacer's own file.
  if (chosen) TakeChosenPacer(chosen->pacerPath, chosen->iniPath);
  if (request.mode) {
    // The mode's button, then OK.
    LoadModeSet(command_line::ModePrefix(*request.mode));
    AcceptPattern(Pattern());
  }
  // The parts' shares (a named pattern, the sound, the pause and session)
  // before the rate, so that a rate given with a pattern is the one kept.
  RunPartsShare(request);
  if (request.rateHundredths) {
    AcceptRate(*request.rateHundredths);
    ApplyRate(bpm);
  }
  if (request.ChangesAppearance()) {
    AcceptAppearance(command_line::AppearanceAfterOk({opacity, scaleX, scaleY, maintainAspect}, request));
    ApplyAppearance(opacity, scaleX, scaleY);
  }
  if (MainWnd() == nullptr) return Answer::kApplied;
  const HWND frame = MainWnd()->GetSafeHwnd();
  // Posted, as the colour warning posts Exit and the tray's double-click the
  // panel: the answer goes back before the program ends or a panel's modal
  // loop runs.
  if (request.exitProgram) PostMessageA(frame, WM_COMMAND, command::kExitProgram, 0);
  // An open panel comes forward instead of a second one.
  if (request.openOptions && tray_ != nullptr) tray_->FocusOrOpenOptions();
  if (request.openAbout) PostMessageA(frame, WM_COMMAND, command::kAbout, 0);
  return Answer::kApplied;
}
