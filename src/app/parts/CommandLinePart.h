#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AppPart.h"
#include "BlockingDialogs.h"
#include "CommandIds.h"
#include "CommandLineReceiver.h"
#include "InstanceLock.h"
#include "PartHost.h"
#include "ThumbnailRules.h"

// The pacer of Change Shape's row of that name in the Pacers folder, when
// that pacer can be played.
[[nodiscard]] std::optional<thumbnail::PacerChoice> PlayablePacerNamed(const std::string& pacersFolder,
                                                                       const std::string& name);

// The command line's running-copy side: start-up's share of the arguments
// and of the single-instance test, what a second copy's request does here,
// and the guard of the dialogs that refuse a request while open.
class CCommandLinePart final : public CAppPart {
 public:
  explicit CCommandLinePart(CPartHost& host) : host_(host) {}
  CCommandLinePart(const CCommandLinePart&) = delete;
  CCommandLinePart& operator=(const CCommandLinePart&) = delete;

  [[nodiscard]] bool OwnsCommand(UINT id) const override { return command::range::kStartupRequest.Holds(id); }
  // The arguments the program was started with, once the pacer plays; once
  // only.
  void OnCommand(UINT id) override;

  // Start-up's share of the command line and the single-instance test.
  // False when the start ends here (help, the version, bad arguments,
  // another copy runs and was handed the request, Exit with no copy
  // running); the exit code then says how.
  [[nodiscard]] bool TakeCommandLine();
  // A start for a pacer that Change Shape does not list starts nothing, nor
  // does one for a pattern that is neither built in nor saved.
  [[nodiscard]] bool StartupRequestNamesKnownThings();
  // Behind what start-up queued so far: an Exit posted by the colour warning
  // closes the frame first, and the request goes with it; a frame already
  // closed takes none.
  void QueueStartupRequest() const;

  // Carries out a checked request as the matching dialogs' OK would, whole;
  // nothing while a dialog is open whose own OK or Cancel would overwrite
  // the change, unless the request ends the program, and with it that
  // dialog. The reply names that dialog.
  [[nodiscard]] command_line::Reply RunCommandLine(const command_line::Request& request);

  // Held by the flows of the dialogs that refuse a request while open.
  [[nodiscard]] command_line::CBlockingDialogs& BlockingDialogs() { return blockingDialogs_; }
  // What the main frame hands a second copy's arguments to.
  [[nodiscard]] const CCommandLineReceiver& Receiver() const { return receiver_; }

 private:
  // Hands the request to the running copy and takes its answer as this
  // copy's exit code.
  void ForwardToRunningCopy(const std::vector<std::string>& arguments, const command_line::Request& request);
  // Prints what the answer needs said and sets the exit code it stands for.
  void Report(const std::optional<command_line::Reply>& reply, const command_line::Request& request);

  CPartHost& host_;
  CCommandLineReceiver receiver_{*this};
  std::optional<command_line::Request> startupRequest_;
  command_line::CBlockingDialogs blockingDialogs_;
  CInstanceLock instanceLock_;
};
