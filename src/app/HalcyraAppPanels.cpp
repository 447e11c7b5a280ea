#include "AboutDlg.h"
#include "ChangeShapeDlg.h"
#include "ColorSettingDlg.h"
#include "CommandIds.h"
#include "DisplayDepth.h"
#include "FrameWnd.h"
#include "GreetingDlg.h"
#include "HalcyraApp.h"
#include "OptionsDlg.h"
#include "SettingsStore.h"

bool CHalcyraApp::OnPanelCommand(UINT id) {
  switch (id) {
    case command::kChangeShape:
      SwitchPacer();
      return true;
    case command::kOptions:
      ShowOptions();
      return true;
    case command::kGreeting:
      ShowGreeting();
      return true;
    case command::kAbout:
      ShowAbout();
      return true;
    case command::kColorSetting:
      ShowColorSetting(true);
      return true;
    default:
      return false;
  }
}

void CHalcyraApp::SwitchPacer() {
  std::string chosenPacerPath;
  std::string chosenIniPath;
  {
    const command_line::CBlockingDialog blocking(BlockingDialogs(), command_line::Dialog::kChangeShape);
    CChangeShapeDlg dialog;
    dialog.SetFolder(pacersFolder);
    if (dialog.DoModal() != IDOK) return;
    chosenPacerPath = dialog.GetPacerPath();
    chosenIniPath = dialog.GetIniPath();
  }
  TakeChosenPacer(chosenPacerPath, chosenIniPath);
}

void CHalcyraApp::ShowOptions() {
  COptionsDlg panel;
  static_cast<void>(panel.DoModal());
}

void CHalcyraApp::ShowGreeting() {
  CGreetingDlg dialog;
  dialog.SetDisplayGreeting(showGreeting);
  // OK updates the member alone; Cancel leaves it untouched.
  if (dialog.DoModal() == IDOK) showGreeting = dialog.GetDisplayGreeting();
}

void CHalcyraApp::GreetAtStartup() {
  // Asks the store, not showGreeting.
  if (CSettingsStore().GreetingIsWanted()) ShowGreeting();
}

void CHalcyraApp::ShowAbout() {
  CAboutDlg dialog;
  static_cast<void>(dialog.DoModal());
}

void CHalcyraApp::ShowColorSetting(bool openedFromMenu) {
  // At start-up the warning is made only for a display it would warn of: one
  // made to close unseen would still count as open, and a request for the
  // warning that came meanwhile would find it and be lost with it.
  if (!openedFromMenu && !CColorSettingDlg::DueAtStartup()) return;
  CColorSettingDlg dialog;
  dialog.SetOpenedFromMenu(openedFromMenu);
  static_cast<void>(dialog.DoModal());
}
