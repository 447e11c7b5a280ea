#include "AboutIds.h"
#include "BreathingSessionIds.h"
#include "ChangeAppearanceIds.h"
#include "ChangeRateDlg.h"
#include "ChangeRateIds.h"
#include "ChangeShapeIds.h"
#include "ColorSettingIds.h"
#include "CommandIds.h"
#include "GreetingIds.h"
#include "HalcyraApp.h"
#include "MailText.h"
#include "MainFrame.h"
#include "OptionsIds.h"
#include "PreferencesIds.h"
#include "ProductAddresses.h"
#include "SavePatternIds.h"
#include "SettingsFormat.h"
#include "ShellActions.h"
#include "SpecialModesIds.h"
#include "YourSpecialModeIds.h"

namespace {

// The dialog each command opens, by its template.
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
    {command::kSavePattern, IDD_SAVE_PATTERN},
    {command::kBreathingSession, IDD_BREATHING_SESSION},
    {command::kPreferences, IDD_PREFERENCES},
};

// Every dialog is open once at most: a request for one that is open brings
// it forward instead. A second one would run in the first one's modal loop,
// and a flood of requests would nest dialogs until the thread's stack ran
// out; each flow also keeps one dialog's values and its record of the open
// dialog, which a second one would clear as it closed. Answers whether the
// command found its dialog open.
bool BroughtForward(UINT id) {
  for (const CommandDialog& opens : kCommandDialogs) {
    if (opens.command != id) continue;
    const fw::CDialog* open = fw::CDialog::OpenFromTemplate(opens.templateId);
    if (open == nullptr) return false;
    open->BringToFront();
    return true;
  }
  return false;
}

}  // namespace

bool CHalcyraApp::OnCommand(UINT id) {
  if (BroughtForward(id)) return true;
  if (OnPanelCommand(id)) return true;
  if (OnPatternCommand(id)) return true;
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
    case command::kRunStartupRequest:
      RunStartupRequest();
      return true;
    case command::kPausePacer:
      TogglePause();
      return true;
    case command::kBreathingSession:
      BreathingSession();
      return true;
    case command::kPreferences:
      ShowPreferences();
      return true;
    case command::kTestSound:
      TestSound();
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
  EndSession();
  RemoveTrayIcon();
  // Sent, not posted: the frame is closed and the quit message queued
  // before this command returns.
  if (MainWnd() != nullptr) SendMessageA(MainWnd()->GetSafeHwnd(), WM_COMMAND, fw::kAppExitCommand, 0);
}

void CHalcyraApp::AddTrayIcon() {
  if (mainFrame_ != nullptr) mainFrame_->AddTrayIcon();
}

void CHalcyraApp::RemoveTrayIcon() {
  if (mainFrame_ != nullptr) mainFrame_->RemoveTrayIcon();
}
