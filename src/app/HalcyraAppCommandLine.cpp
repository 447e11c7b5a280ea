// The command line: what a start with arguments does, and how the running
// copy carries out a second copy's request.
#include <string_view>

#include "CommandIds.h"
#include "ConsoleOutput.h"
#include "HalcyraApp.h"
#include "MainFrame.h"
#include "ProductVersion.h"
#include "ProgramArguments.h"
#include "RunningCopy.h"
#include "ThumbnailFolder.h"

namespace {

using command_line::Answer;

// What --version prints.
constexpr char kVersionText[] = "Halcyra " HALCYRA_VERSION_TEXT "\n";

// The class of every dialog box, message boxes among them.
constexpr char kDialogClass[] = "#32770";

// Any modal window of the program: its dialogs and panels and its message
// boxes all belong to the user-interface thread and to the dialog class.
bool AModalWindowIsOpen() {
  bool found = false;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM context) -> BOOL {
        char className[sizeof kDialogClass + 1] = {};
        GetClassNameA(window, className, sizeof className);
        if (std::string_view(className) != kDialogClass) return TRUE;
        *reinterpret_cast<bool*>(context) = true;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

bool CHalcyraApp::TakeCommandLine() {
  const std::vector<std::string> arguments = ProgramArguments();
  if (arguments.empty()) return true;
  const command_line::Parsed parsed = command_line::Parse(arguments);
  if (!parsed.request) {
    CConsoleOutput().WriteError(command_line::BadArgumentsText(parsed.error));
    SetExitCode(command_line::kExitBadArguments);
    return false;
  }
  const command_line::Request& request = *parsed.request;
  if (request.showHelp) {
    CConsoleOutput().Write(command_line::UsageText());
    return false;
  }
  if (request.showVersion) {
    CConsoleOutput().Write(kVersionText);
    return false;
  }
  if (const HWND runningFrame = running_copy::FindMainFrame()) {
    const std::optional<Answer> answer = running_copy::Send(runningFrame, arguments);
    const std::string text = command_line::AnswerText(answer, request);
    if (!text.empty()) CConsoleOutput().WriteError(text);
    SetExitCode(command_line::ExitStatusFor(answer));
    return false;
  }
  // Nothing runs that could be ended, and nothing is started to end it.
  if (request.exitProgram) return false;
  startupRequest_ = request;
  return true;
}

bool CHalcyraApp::StartupRequestNamesAKnownPacer() {
  if (!startupRequest_ || !startupRequest_->shapeName) return true;
  if (PacerNamed(*startupRequest_->shapeName)) return true;
  CConsoleOutput().WriteError(command_line::AnswerText(Answer::kUnknownShape, *startupRequest_));
  SetExitCode(command_line::kExitBadArguments);
  return false;
}

std::optional<thumbnail::PacerChoice> CHalcyraApp::PacerNamed(const std::string& name) const {
  return command_line::PacerNamed(thumbnail::ThumbnailPaths(pacersFolder), name);
}

void CHalcyraApp::RunStartupRequest() {
  if (startupRequest_) static_cast<void>(RunCommandLine(*startupRequest_));
  startupRequest_.reset();
}

Answer CHalcyraApp::RunCommandLine(const command_line::Request& request) {
  // The dialog's own OK or Cancel would overwrite the change.
  if (AModalWindowIsOpen()) return Answer::kDialogOpen;
  std::optional<thumbnail::PacerChoice> chosen;
  if (request.shapeName) {
    chosen = PacerNamed(*request.shapeName);
    if (!chosen) return Answer::kUnknownShape;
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
  if (request.exitProgram && MainWnd() != nullptr) {
    // Posted, as the colour warning posts it: the answer goes back first.
    PostMessageA(MainWnd()->GetSafeHwnd(), WM_COMMAND, command::kExitProgram, 0);
  }
  if (request.openOptions || request.openAbout) {
    // The caller has its answer before the panel's modal loop runs, and a
    // second request meanwhile finds the panel open.
    ReplyMessage(static_cast<LRESULT>(Answer::kApplied));
    if (request.openOptions) ShowOptions();
    if (request.openAbout) ShowAbout();
  }
  return Answer::kApplied;
}
