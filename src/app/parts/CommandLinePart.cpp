#include "CommandLinePart.h"

#include "AppPaths.h"
#include "ConsoleOutput.h"
#include "EnginePlatform.h"
#include "OtherCopy.h"
#include "PacerFolder.h"
#include "PacerPaths.h"
#include "PatternStore.h"
#include "ProductVersion.h"
#include "ProgramArguments.h"
#include "RunningCopy.h"
#include "ThumbnailFolder.h"

namespace {

using command_line::Answer;
using command_line::Reply;

// What --version prints.
constexpr char kVersionText[] = "Halcyra " HALCYRA_VERSION_TEXT "\n";

// The names a shape is chosen by in the pacers folder.
std::vector<std::string> PacerNamesIn(const std::string& pacersFolder) {
  return command_line::PacerNames(thumbnail::ThumbnailPaths(pacersFolder));
}

}  // namespace

std::optional<thumbnail::PacerChoice> PlayablePacerNamed(const std::string& pacersFolder,
                                                         const std::string& name) {
  std::optional<thumbnail::PacerChoice> named =
      command_line::PacerNamed(thumbnail::ThumbnailPaths(pacersFolder), name);
  // A row with nothing to play (a thumbnail without its pacer, a folder of
  // the pacer's name, a path too long to open) is not taken from the command
  // line, where nobody sees the pacer go blank.
  if (named && !pacer_folder::IsPlayable(pacersFolder, pacer_paths::FileName(named->pacerPath)))
    return std::nullopt;
  return named;
}

bool CCommandLinePart::TakeCommandLine() {
  const std::vector<std::string> arguments = ProgramArguments();
  std::optional<command_line::Request> request;
  if (!arguments.empty()) {
    const command_line::Parsed parsed = command_line::Parse(arguments);
    if (!parsed.request) {
      CConsoleOutput().WriteError(command_line::RefusalText(parsed));
      host_.SetProgramExitCode(command_line::kExitBadArguments);
      return false;
    }
    if (parsed.request->showHelp) {
      CConsoleOutput().Write(command_line::UsageText());
      return false;
    }
    if (parsed.request->showVersion) {
      CConsoleOutput().Write(kVersionText);
      return false;
    }
    request = parsed.request;
  }
  switch (command_line::OutcomeOf(running_copy::Meet(instanceLock_), request)) {
    case command_line::StartOutcome::kRun:
      startupRequest_ = request;
      return true;
    case command_line::StartOutcome::kForward:
      ForwardToRunningCopy(arguments, *request);
      return false;
    case command_line::StartOutcome::kEndUnanswered:
      Report(std::nullopt, *request);
      return false;
    case command_line::StartOutcome::kEndSilently:
      return false;
  }
  return false;
}

void CCommandLinePart::ForwardToRunningCopy(const std::vector<std::string>& arguments,
                                            const command_line::Request& request) {
  Report(running_copy::Send(running_copy::FindMainFrame(), arguments), request);
}

void CCommandLinePart::Report(const std::optional<Reply>& reply, const command_line::Request& request) {
  // This copy's own pacers, which are the running copy's when both are the
  // one installed program; the patterns of the settings both read.
  std::vector<std::string> knownNames;
  if (reply && reply->answer == Answer::kUnknownShape)
    knownNames = PacerNamesIn(DeriveAppPaths(engine_platform::ProgramFileName()).pacersFolder);
  else if (reply && reply->answer == Answer::kUnknownPattern)
    knownNames = KnownPatternNames(CPatternStore().Offered());
  const std::string text = command_line::AnswerText(reply, request, knownNames);
  if (!text.empty()) CConsoleOutput().WriteError(text);
  host_.SetProgramExitCode(command_line::ExitStatusFor(reply));
}

bool CCommandLinePart::StartupRequestNamesKnownThings() {
  if (!startupRequest_) return true;
  std::optional<Answer> refusal;
  std::vector<std::string> knownNames;
  if (startupRequest_->shapeName &&
      !PlayablePacerNamed(host_.PacersFolderPath(), *startupRequest_->shapeName)) {
    refusal = Answer::kUnknownShape;
    knownNames = PacerNamesIn(host_.PacersFolderPath());
  } else if (startupRequest_->patternName) {
    const SavedPatterns saved = CPatternStore().Offered();
    if (!PatternCalled(*startupRequest_->patternName, saved)) {
      refusal = Answer::kUnknownPattern;
      knownNames = KnownPatternNames(saved);
    }
  }
  if (!refusal) return true;
  CConsoleOutput().WriteError(
      command_line::AnswerText(Reply{*refusal, std::nullopt}, *startupRequest_, knownNames));
  host_.SetProgramExitCode(command_line::kExitBadArguments);
  return false;
}

void CCommandLinePart::QueueStartupRequest() const {
  if (startupRequest_ && host_.FrameWindow() != nullptr)
    PostMessageA(host_.FrameWindow(), WM_COMMAND, command::kRunStartupRequest, 0);
}

void CCommandLinePart::OnCommand(UINT id) {
  if (id != command::kRunStartupRequest) return;
  std::optional<command_line::Request> request = std::move(startupRequest_);
  startupRequest_.reset();
  if (request) static_cast<void>(RunCommandLine(*request));
}

Reply CCommandLinePart::RunCommandLine(const command_line::Request& request) {
  // The dialog's own OK or Cancel would overwrite the change.
  if (const std::optional<command_line::Dialog> refusing = blockingDialogs_.Refusing(request))
    return {Answer::kDialogOpen, refusing};
  return {host_.CarryOut(request), std::nullopt};
}
