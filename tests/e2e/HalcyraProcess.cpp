#include "HalcyraProcess.h"

#include "PrivateInstall.h"

namespace {
std::string& ProgramPath() {
  static std::string path;
  return path;
}
}  // namespace

void HalcyraProcess::SetProgramPath(const std::string& path) { ProgramPath() = path; }

std::string HalcyraProcess::ProgramFolder() { return FolderOf(ProgramPath()); }

std::string HalcyraProcess::ProgramFile() { return ProgramPath(); }

HalcyraProcess::~HalcyraProcess() { Kill(); }

bool HalcyraProcess::Start() {
  if (process_) return false;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string commandLine = "\"" + ProgramPath() + "\"";
  // The program's own folder, so that it finds its Pacers folder as installed.
  const std::string folder = FolderOf(ProgramPath());
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(ProgramPath().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &info))
    return false;
  process_.Reset(info.hProcess);
  mainThread_.Reset(info.hThread);
  return true;
}

bool HalcyraProcess::WaitForExit(DWORD milliseconds, DWORD& code) {
  if (!process_ || WaitForSingleObject(process_.Get(), milliseconds) != WAIT_OBJECT_0) return false;
  return GetExitCodeProcess(process_.Get(), &code) != FALSE;
}

bool HalcyraProcess::IsRunning() const {
  return process_ && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT;
}

std::optional<ULONGLONG> HalcyraProcess::ProcessorTime() const {
  FILETIME created{};
  FILETIME ended{};
  FILETIME kernel{};
  FILETIME user{};
  if (!mainThread_ || !GetThreadTimes(mainThread_.Get(), &created, &ended, &kernel, &user))
    return std::nullopt;
  const auto ticks = [](const FILETIME& time) {
    return ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart;
  };
  return ticks(kernel) + ticks(user);
}

void HalcyraProcess::Kill() {
  if (!IsRunning()) return;
  TerminateProcess(process_.Get(), 99);
  WaitForSingleObject(process_.Get(), 5000);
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
