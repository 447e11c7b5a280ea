#pragma once

#include <windows.h>

#include "Dialog.h"
#include "Scoped.h"
#include "WebLinkButton.h"

// The About box: the product's name, version and legal notice, with a link
// that shows the maker's address and opens the product web site.
class CAboutDlg : public fw::CDialog {
 public:
  CAboutDlg();

 protected:
  bool OnInitDialog() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  void MakeTitleFont();

  fw::ScopedFont titleFont_;
  COLORREF titleColour_ = 0;
  CWebLinkButton webLink_;
};
