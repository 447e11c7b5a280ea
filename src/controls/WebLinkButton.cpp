#include "WebLinkButton.h"

#include "ShellOpen.h"

LRESULT CWebLinkButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    // On the press: where the button is released does not matter.
    OpenWithShell(address_);
    return 0;
  }
  return CLinkButton::WindowProc(message, wParam, lParam);
}
