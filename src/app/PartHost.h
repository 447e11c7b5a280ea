#pragma once

#include <windows.h>

#include <string>

#include "BreathingPattern.h"
#include "CommandLine.h"
#include "CommandLineRecord.h"

// What the application object does for its parts, besides handing them the
// pacer controller and the dialogs' guard at their making.
class CPartHost {
 public:
  // The tray icon's balloon, with the program's name as its title.
  virtual void ShowTrayBalloon(const std::string& text) = 0;
  // The tray icon's tip says whether the user paused the pacer.
  virtual void ShowPausedInTrayTip(bool paused) = 0;
  // Tells every part that the pacer's sight may have changed.
  virtual void PacerSightChanged() = 0;
  // The hidden main frame; none before it is made.
  [[nodiscard]] virtual HWND FrameWindow() const = 0;
  // The program file and the Pacers folder beside it; empty when unknown.
  [[nodiscard]] virtual const std::string& ProgramPath() const = 0;
  [[nodiscard]] virtual const std::string& PacersFolderPath() const = 0;

  // The current rate and pattern as one.
  [[nodiscard]] virtual BreathingPattern CurrentPattern() const = 0;
  // As OK in Change Rate and OK in Special Modes together would: the rate
  // and the pattern made current and stored, and the pacer restarted once.
  virtual void ChoosePattern(const BreathingPattern& pattern) = 0;
  // A breathing dialog is open whose OK or Cancel would write over a
  // pattern chosen meanwhile.
  [[nodiscard]] virtual bool BreathingDialogOpen() const = 0;

  // Carries out the host's share of a request, and every part's, as the
  // matching dialogs' OK would; the request's refusal, if any, instead.
  [[nodiscard]] virtual command_line::Answer CarryOut(const command_line::Request& request) = 0;
  // How the program ends when start-up ends it early.
  virtual void SetProgramExitCode(int code) = 0;

 protected:
  ~CPartHost() = default;
};
