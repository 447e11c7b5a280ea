/*
 * Starts the program under test and watches, measures and ends it through its process and main
 * thread handles. One path, shared by the whole driver, names that program: it has to be set
 * before a HalcyraProcess is built without a path, or before RunCopy is called. Both ways of
 * starting go through CreateProgramProcess, which does the retries. A HalcyraProcess keeps its
 * process until it is destroyed, while RunCopy waits for its copy to end and hands back the exit
 * code and output.
 */
#include "HalcyraProcess.h"

#include <cstdio>
#include <utility>

#include "PrivateInstall.h"
#include "ProgramVocabulary.h"

namespace {
// Returns a reference to the one shared string, so that SetProgramPath can assign through it.
std::string& ProgramPath() {
  static std::string path;
  return path;
}

// Starts the program at programFile in its own folder, so that it finds its
// Pacers folder as installed. A loaded machine can refuse a process for a
// moment, so a refusal is tried again a few times and each one said, with
// its reason, before the start counts as failed.
bool CreateProgramProcess(const std::string& programFile, const std::string& arguments, BOOL inheritHandles,
                          DWORD flags, STARTUPINFOA& startup, PROCESS_INFORMATION& info) {
  constexpr int kAttempts = 3;
  constexpr DWORD kPauseMs = 500;
  // The quotes keep a path with spaces together as the first argument; the caller's arguments
  // follow unquoted, so they must bring their own quotes.
  std::string commandLine = "\"" + programFile + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  const std::string folder = FolderOf(programFile);
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    // The system may write to the command line it is handed.
    std::string writable = commandLine;
    if (CreateProcessA(programFile.c_str(), writable.data(), nullptr, nullptr, inheritHandles, flags, nullptr,
                       folder.c_str(), &startup, &info))
      return true;
    std::fprintf(stderr, "starting %s was refused (error %lu), attempt %d of %d\n", commandLine.c_str(),
                 GetLastError(), attempt, kAttempts);
    // No pause follows the last attempt: three refusals cost two pauses, 1 s in all.
    if (attempt < kAttempts) Sleep(kPauseMs);
  }
  return false;
}
}  // namespace

void HalcyraProcess::SetProgramPath(const std::string& path) { ProgramPath() = path; }

std::string HalcyraProcess::ProgramFolder() { return FolderOf(ProgramPath()); }

std::string HalcyraProcess::ProgramFile() { return ProgramPath(); }

// The path is copied here, so a later SetProgramPath does not change which file this object
// starts.
HalcyraProcess::HalcyraProcess() : programFile_(ProgramPath()) {}

HalcyraProcess::HalcyraProcess(std::string programFile) : programFile_(std::move(programFile)) {}

// A test that returns early through a failed ASSERT still leaves no program behind.
HalcyraProcess::~HalcyraProcess() { Kill(); }

bool HalcyraProcess::Start(const std::string& arguments) { return Create(arguments, 0); }

bool HalcyraProcess::StartHeld(const std::string& arguments) { return Create(arguments, CREATE_SUSPENDED); }

void HalcyraProcess::Resume() {
  // On a thread that is already running ResumeThread changes nothing, so calling this after a
  // plain Start does no harm.
  if (mainThread_) ResumeThread(mainThread_.Get());
}

bool HalcyraProcess::Create(const std::string& arguments, DWORD flags) {
  // An object starts one process in its life: the handle stays set after the process has ended, so
  // that its exit code can still be read. After a failed start it may try again.
  if (process_) return false;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProgramProcess(programFile_, arguments, FALSE, flags, startup, info)) return false;
  process_.Reset(info.hProcess);
  mainThread_.Reset(info.hThread);
  return true;
}

bool HalcyraProcess::WaitForExit(DWORD milliseconds, DWORD& code) {
  // On a timeout code keeps the value the caller gave it.
  if (!process_ || WaitForSingleObject(process_.Get(), milliseconds) != WAIT_OBJECT_0) return false;
  return GetExitCodeProcess(process_.Get(), &code) != FALSE;
}

bool HalcyraProcess::IsRunning() const {
  // A wait of zero only asks: a timeout means that the process has not ended. Comparing exit codes
  // instead would mistake a process that ended with 259, STILL_ACTIVE, for a running one.
  return process_ && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT;
}

std::optional<ULONGLONG> HalcyraProcess::ProcessorTime() const {
  FILETIME created{};
  FILETIME ended{};
  FILETIME kernel{};
  FILETIME user{};
  if (!mainThread_ || !GetThreadTimes(mainThread_.Get(), &created, &ended, &kernel, &user))
    return std::nullopt;
  // A FILETIME is one 64-bit count split in two halves; high 1 and low 0 make 4294967296 units.
  const auto ticks = [](const FILETIME& time) {
    return ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart;
  };
  return ticks(kernel) + ticks(user);
}

std::optional<double> HalcyraProcess::ProcessorMsOver(DWORD durationMs) const {
  const std::optional<ULONGLONG> before = ProcessorTime();
  Sleep(durationMs);
  const std::optional<ULONGLONG> after = ProcessorTime();
  if (!before || !after) return std::nullopt;
  // A millisecond has 10000 units of 100 ns, so a difference of 250000 gives 25.0 ms.
  return static_cast<double>(*after - *before) / 10000.0;
}

void HalcyraProcess::Kill() {
  if (!IsRunning()) return;
  TerminateProcess(process_.Get(), 99);
  // TerminateProcess only asks for the end and returns; the wait lets the process be gone before
  // the next test looks for its windows.
  WaitForSingleObject(process_.Get(), 5000);
}

std::optional<FinishedCopy> RunCopy(const std::string& arguments) {
  // TRUE makes both pipe ends inheritable, as the copy needs for its write end.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0)) return std::nullopt;
  const fw::ScopedHandle reader(readEnd);
  fw::ScopedHandle writer(writeEnd);
  // The copy must not inherit the read end, which belongs to this side alone.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION info{};
  if (!CreateProgramProcess(ProgramPath(), arguments, TRUE, 0, startup, info)) return std::nullopt;
  const fw::ScopedHandle thread(info.hThread);
  const fw::ScopedHandle process(info.hProcess);
  // Only the copy holds the pipe's write end now, so reading ends when it does.
  writer.Reset();
  FinishedCopy finished;
  // A copy that does not end in time is ended here and its partial output dropped, so callers see
  // either a finished run or none.
  if (WaitForSingleObject(process.Get(), kExitTimeoutMs) != WAIT_OBJECT_0) {
    TerminateProcess(process.Get(), 99);
    WaitForSingleObject(process.Get(), kExitTimeoutMs);
    return std::nullopt;
  }
  GetExitCodeProcess(process.Get(), &finished.exitCode);
  char chunk[4096];
  DWORD read = 0;
  // With every write end closed, ReadFile hands out what is left in the pipe and then fails, which
  // ends the loop.
  while (ReadFile(reader.Get(), chunk, sizeof chunk, &read, nullptr) && read > 0)
    finished.output.append(chunk, read);
  return finished;
}

std::vector<HWND> WindowsTitled(const char* title) {
  struct Search {
    const char* title;
    std::vector<HWND> found;
  } search{title, {}};
  // Hidden windows are listed too, which is how the main frame, never shown, is found. Returning
  // TRUE keeps the search going, so several windows with one title are all collected.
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
