#include "ChangeRateDlg.h"
#include "CommandIds.h"
#include "HalcyraApp.h"
#include "MailText.h"
#include "MainFrame.h"
#include "ProductAddresses.h"
#include "SettingsFormat.h"
#include "ShellActions.h"

bool CHalcyraApp::OnCommand(UINT id) {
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
