#pragma once

#include <windows.h>

#include "Dialog.h"
#include "LinkButton.h"

// The colour-depth warning. At start-up it closes itself when the display
// has 32 bits per pixel or more, and otherwise ends the application when the
// user closes it; asked for by its command it is only shown.
class CColorSettingDlg : public fw::CDialog {
 public:
  static constexpr int kRequiredBitsPerPixel = 32;

  CColorSettingDlg();

  void SetOpenedFromMenu(bool fromMenu) { openedFromMenu_ = fromMenu; }

  // Whether the start-up check has a warning to show: the display itself has
  // fewer bits per pixel than required, or answers none. Asked before any
  // dialog is made, so that on a display deep enough none is.
  [[nodiscard]] static bool DueAtStartup();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  // Every way out: at start-up on a display below 32 bits it ends the program.
  void Close();

  bool openedFromMenu_ = false;
  bool depthOk_ = false;
  CLinkButton supportLink_;
};
