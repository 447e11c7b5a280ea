// The tray menu's items that follow the program's state, readied by their
// areas each time before the menu shows.
#include "HalcyraApp.h"

void CHalcyraApp::OnTrayMenuShowing(HMENU popup) {
  ShowPauseAndSessionState(popup);
  FillPatternsMenu(popup);
}
