#include "CrashReporter.h"

#include <dbghelp.h>

#include <cstring>

#include "CrashDumpNames.h"

namespace {
// Enough for the symbol library's own allocations while it writes.
constexpr SIZE_T kReserveBytes = 1024 * 1024;
// Its own stack, committed when the thread is made.
constexpr SIZE_T kWriterStackBytes = 256 * 1024;
// A dump that takes longer is left unfinished rather than holding a dead
// program on screen.
constexpr DWORD kWriteTimeoutMs = 30000;
constexpr DWORD kStopTimeoutMs = 5000;

bool CopyText(char* buffer, std::size_t size, const char* first, const char* second) {
  const std::size_t firstLength = std::strlen(first);
  const std::size_t secondLength = std::strlen(second);
  if (firstLength + secondLength + 1 > size) return false;
  std::memcpy(buffer, first, firstLength);
  std::memcpy(buffer + firstLength, second, secondLength + 1);
  return true;
}

// The part of folder before its last backslash.
void CopyParent(char* buffer, std::size_t size, const std::string& folder) {
  const std::size_t cut = folder.rfind('\\');
  if (cut == std::string::npos || cut + 1 > size) return;
  std::memcpy(buffer, folder.data(), cut);
  buffer[cut] = '\0';
}
}  // namespace

CCrashReporter::CReservedMemory::CReservedMemory(SIZE_T size)
    : pages_(VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)) {}

void CCrashReporter::CReservedMemory::Release() {
  if (pages_ != nullptr) VirtualFree(pages_, 0, MEM_RELEASE);
  pages_ = nullptr;
}

CCrashReporter::CCrashReporter(const std::string& folder, const char* version)
    : dbghelp_(L"dbghelp.dll"),
      writeDump_(dbghelp_.Find<WriteDumpFunction>("MiniDumpWriteDump")),
      version_(version),
      reserve_(kReserveBytes),
      crashed_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      written_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      stop_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  if (writeDump_ == nullptr || folder.empty() || folder.size() + 1 > sizeof folder_ || current_ != nullptr)
    return;
  if (!crashed_ || !written_ || !stop_) return;
  std::memcpy(folder_, folder.c_str(), folder.size() + 1);
  CopyParent(parentFolder_, sizeof parentFolder_, folder);
  writer_.Reset(CreateThread(nullptr, kWriterStackBytes, &WriterMain, this, 0, nullptr));
  if (!writer_) return;
  current_ = this;
  replaced_ = SetUnhandledExceptionFilter(&OnUnhandledException);
}

CCrashReporter::~CCrashReporter() {
  if (current_ != this) return;
  SetUnhandledExceptionFilter(replaced_);
  current_ = nullptr;
  SetEvent(stop_.Get());
  WaitForSingleObject(writer_.Get(), kStopTimeoutMs);
}

LONG WINAPI CCrashReporter::OnUnhandledException(EXCEPTION_POINTERS* exception) {
  CCrashReporter* reporter = current_;
  // A second thread that faults meanwhile waits for the first one's dump.
  if (reporter == nullptr) return EXCEPTION_CONTINUE_SEARCH;
  if (InterlockedExchange(&reporter->taken_, 1) == 0) {
    reporter->exception_ = exception;
    reporter->faultingThread_ = GetCurrentThreadId();
    SetEvent(reporter->crashed_.Get());
  }
  WaitForSingleObject(reporter->written_.Get(), kWriteTimeoutMs);
  // The program ends here, with the exception's code as its exit status.
  return EXCEPTION_EXECUTE_HANDLER;
}

DWORD WINAPI CCrashReporter::WriterMain(void* reporter) {
  auto* self = static_cast<CCrashReporter*>(reporter);
  const HANDLE events[] = {self->crashed_.Get(), self->stop_.Get()};
  if (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0) self->WriteDump();
  return 0;
}

void CCrashReporter::WriteDump() {
  reserve_.Release();
  if (NameDumpNow()) {
    // Either may exist already; a failure shows when the file cannot be made.
    CreateDirectoryA(parentFolder_, nullptr);
    CreateDirectoryA(folder_, nullptr);
    const fw::ScopedHandle file(
        CreateFileA(path_, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() != INVALID_HANDLE_VALUE) {
      MINIDUMP_EXCEPTION_INFORMATION record{};
      record.ThreadId = faultingThread_;
      record.ExceptionPointers = exception_;
      // The record's addresses are this process's own.
      record.ClientPointers = FALSE;
      writeDump_(GetCurrentProcess(), GetCurrentProcessId(), file.Get(), MiniDumpNormal, &record, nullptr,
                 nullptr);
    }
  }
  SetEvent(written_.Get());
}

bool CCrashReporter::NameDumpNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const crash_dump_names::DumpTime time{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
  char name[MAX_PATH] = {};
  if (!crash_dump_names::FormatDumpName(name, sizeof name, version_, time)) return false;
  return CopyText(path_, sizeof path_, folder_, "\\") &&
         CopyText(path_ + std::strlen(path_), sizeof path_ - std::strlen(path_), name, "");
}

std::string CrashReportFolder() {
  char localAppData[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA("LOCALAPPDATA", localAppData, sizeof localAppData);
  if (length == 0 || length >= sizeof localAppData) return {};
  return std::string(localAppData) + "\\Halcyra\\CrashDumps";
}
