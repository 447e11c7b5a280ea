#include "ShellActions.h"

#include <windows.h>

#include <vector>

#include "Scoped.h"
#include "TutorialLocator.h"

namespace {

// The text that fill writes into a buffer, as the platform's text queries
// answer: the length written, the size needed (its end included) when the
// buffer was too small, or 0 when there is no text.
template <typename Fill>
std::string TextOfGrowingBuffer(Fill fill) {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = fill(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(length);
  }
}

std::string EnvironmentValue(const char* name) {
  return TextOfGrowingBuffer(
      [name](char* buffer, DWORD size) { return GetEnvironmentVariableA(name, buffer, size); });
}

bool IsFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The tutorial's full path in the first folder that holds it, or empty.
std::string FindTutorial(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    const std::string candidate = folder + kTutorialProgram;
    if (IsFile(candidate)) return candidate;
  }
  return {};
}

}  // namespace

void StartTutorial(const std::string& programFile) {
  const std::string tutorial = FindTutorial(TutorialFolders(programFile, EnvironmentValue("PATH")));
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
