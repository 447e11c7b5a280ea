#pragma once

#include <windows.h>

#include "LinkButton.h"
#include "PanelDialog.h"
#include "Scoped.h"

// The Greeting: how to use the pacer, a link to the breathing tutorial, and
// "Don't show again", which turns the start-up greeting off when the dialog
// closes with Close.
class CGreetingDlg : public CPanelDialog {
 public:
  CGreetingDlg();

  // The application's flag, before the dialog is shown: true unless a
  // greeting of this run closed with the box ticked.
  void SetDisplayGreeting(bool display) { displayGreeting_ = display; }
  // After OK: false when "Don't show again" was ticked.
  [[nodiscard]] bool GetDisplayGreeting() const { return displayGreeting_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  void OnOK() override;

 private:
  void EmphasiseHeadings();

  bool displayGreeting_ = true;
  CLinkButton clickHereLink_;
  fw::ScopedFont headingFont_;
};
