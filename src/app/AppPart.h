#pragma once

#include <windows.h>

#include <optional>

#include "CommandLine.h"
#include "CommandLineRecord.h"
#include "PhaseMachine.h"

// A feature the application object hosts beside its own operations. The
// host tells each part what concerns it, in one place: the commands of the
// part's own range, the tray menu about to show, what the pacer does, the
// program's end, and the part's share of a request from the command line. A
// part keeps its state inside it and reaches the pacer, the store and the
// host only through what the host handed it.
class CAppPart {
 public:
  // Whether the command is one of the part's, from its range of the table.
  [[nodiscard]] virtual bool OwnsCommand(UINT id) const = 0;
  virtual void OnCommand(UINT id) = 0;
  // The template of the dialog the command opens; 0 for none. While that
  // dialog is open, the host brings it forward instead of running the
  // command.
  [[nodiscard]] virtual UINT DialogOf(UINT /*id*/) const { return 0; }
  // Its items of the tray menu readied, each time before the menu shows.
  virtual void PrepareTrayMenu(HMENU /*popup*/) {}
  // A pacer plays, its window made.
  virtual void OnPacerStarted() {}
  // The pacer stops, or plays another pacer in its place.
  virtual void OnPacerStopping() {}
  // Whether the pacer plays where it can be seen may have changed: it
  // started or stopped, the user paused or resumed it, the desktop went out
  // of sight or came back.
  virtual void OnPacerSightChanged() {}
  virtual void OnPhaseEntered(PhaseState /*entered*/) {}
  // The program ends, by Exit or with the Windows session.
  virtual void OnProgramEnding() {}
  // What of a request the part refuses, before anything of it is carried out.
  [[nodiscard]] virtual std::optional<command_line::Answer> RefusalOf(
      const command_line::Request& /*request*/) const {
    return std::nullopt;
  }
  // Its share of a request that nothing refused.
  virtual void RunRequest(const command_line::Request& /*request*/) {}

 protected:
  ~CAppPart() = default;
};
