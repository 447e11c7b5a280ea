// The command line: what a start with arguments does, and how the running
// copy carries out a second copy's request.
#include "AppPaths.h"
#include "CommandIds.h"
#include "ConsoleOutput.h"
#include "EnginePlatform.h"
#include "HalcyraApp.h"
#include "MainFrame.h"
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

bool CHalcyraApp::TakeCommandLine() {
  const std::vector<std::string> arguments = ProgramArguments();
  std::optional<command_line::Request> request;
  if (!arguments.empty()) {
    const command_line::Parsed parsed = command_line::Parse(arguments);
    if (!parsed.request) {
      CConsoleOutput().WriteError(command_line::RefusalText(parsed));
      SetExitCode(command_line::kExitBadArguments);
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

void CHalcyraApp::ForwardToRunningCopy(const std::vector<std::string>& arguments,
                                       const command_line::Request& request) {
  Report(running_copy::Send(running_copy::FindMainFrame(), arguments), request);
}

void CHalcyraApp::Report(const std::optional<Reply>& reply, const command_line::Request& request) {
  // This copy's own pacers, which are the running copy's when both are the
  // one installed program; the patterns of the settings both read.
  std::vector<std::string> knownNames;
  if (reply && reply->answer == Answer::kUnknownShape)
    knownNames = PacerNamesIn(DeriveAppPaths(engine_platform::ProgramFileName()).pacersFolder);
  else if (reply && reply->answer == Answer::kUnknownPattern)
    knownNames = KnownPatternNames(CPatternStore().Offered());
  const std::string text = command_line::AnswerText(reply, request, knownNames);
  if (!text.empty()) CConsoleOutput().WriteError(text);
  SetExitCode(command_line::ExitStatusFor(reply));
}

bool CHalcyraApp::StartupRequestNamesAKnownPacer() {
  if (!startupRequest_ || !startupRequest_->shapeName) return true;
  if (PacerNamed(*startupRequest_->shapeName)) return true;
  CConsoleOutput().WriteError(
      command_line::AnswerText(Reply{Answer::kUnknownShape}, *startupRequest_, PacerNamesIn(pacersFolder)));
  SetExitCode(command_line::kExitBadArguments);
  return false;
}

bool CHalcyraApp::StartupRequestNamesAKnownPattern() {
  if (!startupRequest_ || !startupRequest_->patternName) return true;
  const SavedPatterns saved = CPatternStore().Offered();
  if (PatternCalled(*startupRequest_->patternName, saved)) return true;
  CConsoleOutput().WriteError(
      command_line::AnswerText(Reply{Answer::kUnknownPattern}, *startupRequest_, KnownPatternNames(saved)));
  SetExitCode(command_line::kExitBadArguments);
  return false;
}

std::optional<thumbnail::PacerChoice> CHalcyraApp::PacerNamed(const std::string& name) const {
  std::optional<thumbnail::PacerChoice> named =
      command_line::PacerNamed(thumbnail::ThumbnailPaths(pacersFolder), name);
  // A row with nothing to play (a thumbnail without its pacer, a folder of
  // the pacer's name, a path too long to open) is not taken from the command
  // line, where nobody sees the pacer go blank.
  if (named && !pacer_folder::IsPlayable(pacersFolder, pacer_paths::FileName(named->pacerPath)))
    return std::nullopt;
  return named;
}

void CHalcyraApp::RunStartupRequest() {
  std::optional<command_line::Request> request = std::move(startupRequest_);
  startupRequest_.reset();
  if (request) static_cast<void>(RunCommandLine(*request));
}

Reply CHalcyraApp::RunCommandLine(const command_line::Request& request) {
  // The dialog's own OK or Cancel would overwrite the change.
  if (const std::optional<command_line::Dialog> refusing = blockingDialogs_.Refusing(request))
    return {Answer::kDialogOpen, refusing};
  std::optional<thumbnail::PacerChoice> chosen;
  if (request.shapeName) {
    chosen = PacerNamed(*request.shapeName);
    if (!chosen) return Reply{Answer::kUnknownShape};
  }
  std::optional<BreathingPattern> pattern;
  if (request.patternName) {
    pattern = PatternCalled(*request.patternName, CPatternStore().Saved());
    if (!pattern) return Reply{Answer::kUnknownPattern};
  }
  // Everything is checked: from here the request is carried out whole. The
  // pacer comes first, since changing it reads the pattern from the store and
  // the appearance from the new pacer's own file.
  if (chosen) TakeChosenPacer(chosen->pacerPath, chosen->iniPath);
  if (request.mode) {
    // The mode's button, then OK.
    LoadModeSet(command_line::ModePrefix(*request.mode));
    AcceptPattern(Pattern());
  }
  // Before the rate, so that a rate given with it is the one kept.
  if (pattern) ChoosePattern(*pattern);
  if (request.rateHundredths) {
    AcceptRate(*request.rateHundredths);
    ApplyRate(bpm);
  }
  if (request.ChangesAppearance()) {
    AcceptAppearance(command_line::AppearanceAfterOk({opacity, scaleX, scaleY, maintainAspect}, request));
    ApplyAppearance(opacity, scaleX, scaleY);
  }
  if (request.ChangesSound()) {
    // As Preferences' OK with the request's values chosen.
    Preferences accepted = preferences;
    accepted.sound.style = request.soundStyle.value_or(accepted.sound.style);
    accepted.sound.volume = request.soundVolume.value_or(accepted.sound.volume);
    AcceptPreferences(accepted);
  }
  RunEverydayRequest(request);
  if (MainWnd() == nullptr) return Reply{Answer::kApplied};
  const HWND frame = MainWnd()->GetSafeHwnd();
  // Posted, as the colour warning posts Exit and the tray's double-click the
  // panel: the answer goes back before the program ends or a panel's modal
  // loop runs.
  if (request.exitProgram) PostMessageA(frame, WM_COMMAND, command::kExitProgram, 0);
  // An open panel comes forward instead of a second one.
  if (request.openOptions) mainFrame_->FocusOrOpenOptions();
  if (request.openAbout) PostMessageA(frame, WM_COMMAND, command::kAbout, 0);
  return Reply{Answer::kApplied};
}
