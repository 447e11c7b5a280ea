#pragma once

#include <optional>
#include <vector>

#include "CommandLine.h"

// The dialogs whose OK or Cancel writes over part of what a request from the
// command line can change: while one is open, a request that changes such a
// part is refused whole, and the answer names the dialog. Every other request
// is carried out under it. A dialog flow of that kind holds a CBlockingDialog
// for as long as its dialog is modal; dialogs that only show something, or
// act at once, hold none.
namespace command_line {

enum class Dialog {
  kChangeRate,
  kSpecialModes,
  kYourSpecialMode,
  kChangeAppearance,
  kChangeShape,
  kBreathingSession,
  kPreferences,
  kSavePattern,
};

inline constexpr int kDialogCount = static_cast<int>(Dialog::kSavePattern) + 1;

// The dialog's title, as the user knows it.
[[nodiscard]] const char* DialogName(Dialog dialog);

// Whether the dialog's OK or Cancel would write over something the request
// changes, or the request over what the dialog's OK keeps.
[[nodiscard]] bool WritesOver(Dialog dialog, const Request& request);

class CBlockingDialogs {
 public:
  // The open dialog that refuses the request, the one opened last when more
  // do; none when every open dialog lets it through. Exit ends the program
  // under any of them, as the tray menu's Exit does, and their OK or Cancel
  // never comes.
  [[nodiscard]] std::optional<Dialog> Refusing(const Request& request) const;

 private:
  friend class CBlockingDialog;
  // Dialogs nest: Your Special Mode opens over Special Modes.
  std::vector<Dialog> open_;
};

class CBlockingDialog {
 public:
  CBlockingDialog(CBlockingDialogs& dialogs, Dialog dialog);
  ~CBlockingDialog();
  CBlockingDialog(const CBlockingDialog&) = delete;
  CBlockingDialog& operator=(const CBlockingDialog&) = delete;

 private:
  CBlockingDialogs& dialogs_;
  Dialog dialog_;
};

}  // namespace command_line
