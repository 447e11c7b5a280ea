#include "HalcyraProcess.h"

namespace {
std::string& ProgramPath() {
  static std::string path;
  return path;
}

// The program's own folder, so that it finds its Pacers folder as installed.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}
}  // namespace

void HalcyraProcess::SetProgramPath(const std::string& path) { ProgramPath() = path; }

std::string HalcyraProcess::ProgramFolder() { return FolderOf(ProgramPath()); }

HalcyraProcess::~HalcyraProcess() {
  Kill();
  if (info_.hThread != nullptr) CloseHandle(info_.hThread);
  if (info_.hProcess != nullptr) CloseHandle(info_.hProcess);
}

bool HalcyraProcess::Start() {
  if (info_.hProcess != nullptr) return false;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string commandLine = "\"" + ProgramPath() + "\"";
  const std::string folder = FolderOf(ProgramPath());
  return CreateProcessA(ProgramPath().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &info_) != FALSE;
}

bool HalcyraProcess::WaitForExit(DWORD milliseconds, DWORD& code) {
  if (info_.hProcess == nullptr || WaitForSingleObject(info_.hProcess, milliseconds) != WAIT_OBJECT_0)
    return false;
  return GetExitCodeProcess(info_.hProcess, &code) != FALSE;
}

bool HalcyraProcess::IsRunning() const {
  return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

void HalcyraProcess::Kill() {
  if (!IsRunning()) return;
  TerminateProcess(info_.hProcess, 99);
  WaitForSingleObject(info_.hProcess, 5000);
}

std::vector<HWND> WindowsTitled(const char* title) {
  struct Search {
    const char* title;
    std::vector<HWND> found;
  } search{title, {}};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        char text[64] = {};
        GetWindowTextA(window, text, sizeof text);
        if (std::string(text) == s->title) s->found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}
