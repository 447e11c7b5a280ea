#pragma once

#include <windows.h>

#include <string>

#include "Dialog.h"
#include "Scoped.h"
#include "ThumbnailListBox.h"

// The Change Shape dialog: every thumbnail of a folder as a row with its
// picture and name; choosing a row gives the pacer file and settings file it
// stands for.
class CChangeShapeDlg : public fw::CDialog {
 public:
  CChangeShapeDlg();

  // The folder whose thumbnails are listed, without a trailing backslash.
  void SetFolder(const std::string& folder) { folder_ = folder; }
  // After OK: the chosen pacer's files, or empty when no row was chosen.
  [[nodiscard]] const std::string& GetPacerPath() const { return pacerPath_; }
  [[nodiscard]] const std::string& GetIniPath() const { return iniPath_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  void OnOK() override;

 private:
  void MakeFonts();
  void ListThumbnails();

  CThumbnailListBox list_;
  fw::ScopedFont listFont_;
  fw::ScopedFont textFont_;
  std::string folder_;
  std::string pacerPath_;
  std::string iniPath_;
};
