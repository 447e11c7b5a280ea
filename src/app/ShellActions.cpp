#include "ShellActions.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <vector>

#include "Scoped.h"
#include "TutorialLocator.h"

namespace {

std::string EnvironmentValue(const char* name) {
  std::vector<char> value(MAX_PATH);
  for (;;) {
    const DWORD length = GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) return {};
    // A value that did not fit answers the size it needs, its end included.
    if (length < value.size()) return std::string(value.data(), length);
    value.resize(length);
  }
}

// The tutorial's full path, or empty when it is in none of the folders.
std::string FindTutorial(const std::string& searchPath) {
  if (searchPath.empty()) return {};
  std::vector<char> found(MAX_PATH);
  for (;;) {
    const DWORD length = SearchPathA(searchPath.c_str(), kTutorialProgram, nullptr,
                                     static_cast<DWORD>(found.size()), found.data(), nullptr);
    if (length == 0) return {};
    if (length < found.size()) return std::string(found.data(), length);
    found.resize(length);
  }
}

}  // namespace

void OpenWithShell(const std::string& address) {
  ShellExecuteA(nullptr, "open", address.c_str(), "", "", SW_SHOWNORMAL);
}

void StartTutorial(const std::string& programFile) {
  const std::string tutorial = FindTutorial(TutorialSearchPath(programFile, EnvironmentValue("PATH")));
  if (tutorial.empty()) return;
  // Quoted, so that a blank in a folder name cannot make another program of it.
  std::string commandLine = "\"" + tutorial + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(tutorial.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return;
  // The tutorial runs on its own; nothing waits for it.
  const fw::ScopedHandle processHandle(process.hProcess);
  const fw::ScopedHandle threadHandle(process.hThread);
}
