#pragma once

#include <windows.h>

#include "BitmapButton.h"
#include "Dialog.h"
#include "LinkButton.h"
#include "Scoped.h"

// The Greeting: how to use the pacer, a link to the breathing tutorial, and
// "Don't show again", which turns the start-up greeting off when the dialog
// closes with Close.
class CGreetingDlg : public fw::CDialog {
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
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
  void OnDestroy() override;
  void OnOK() override;

 private:
  void EmphasiseHeadings();

  bool displayGreeting_ = true;
  CLinkButton clickHereLink_;
  fw::ScopedFont headingFont_;
  COLORREF backgroundColour_ = RGB(255, 255, 255);
  fw::ScopedBrush backgroundBrush_;
  fw::CBitmapButton closeButton_;
};
