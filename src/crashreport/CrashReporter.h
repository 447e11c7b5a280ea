#pragma once

#include <windows.h>

#include <string>

#include "Scoped.h"
#include "SystemLibrary.h"

// Writes a minidump of the program when an exception reaches the top with
// nothing to handle it, into folder as Halcyra-VERSION-YYYYMMDD-HHMMSS.dmp,
// with the faulting thread's exception record. Everything the writing needs
// is made here, at start-up: the writer's thread, which waits until then,
// the symbol library and a block of memory given back just before the dump
// is written, so that neither a broken heap nor one run dry stops it. One
// reporter at a time; it puts the filter it replaced back when it goes.
class CCrashReporter {
 public:
  CCrashReporter(const std::string& folder, const char* version);
  ~CCrashReporter();
  CCrashReporter(const CCrashReporter&) = delete;
  CCrashReporter& operator=(const CCrashReporter&) = delete;

 private:
  using WriteDumpFunction = BOOL(WINAPI*)(HANDLE, DWORD, HANDLE, int, void*, void*, void*);

  // Committed pages held from start-up and given back on Release or with
  // their owner.
  class CReservedMemory {
   public:
    explicit CReservedMemory(SIZE_T size);
    ~CReservedMemory() { Release(); }
    CReservedMemory(const CReservedMemory&) = delete;
    CReservedMemory& operator=(const CReservedMemory&) = delete;
    void Release();

   private:
    void* pages_;
  };

  static LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception);
  static DWORD WINAPI WriterMain(void* reporter);
  void WriteDump();
  // The report's full name in path_ for the time now; false when too long.
  [[nodiscard]] bool NameDumpNow();

  static inline CCrashReporter* current_ = nullptr;

  fw::CSystemLibrary dbghelp_;
  WriteDumpFunction writeDump_;
  const char* version_;
  char parentFolder_[MAX_PATH] = {};
  char folder_[MAX_PATH] = {};
  char path_[MAX_PATH] = {};
  CReservedMemory reserve_;
  EXCEPTION_POINTERS* exception_ = nullptr;
  DWORD faultingThread_ = 0;
  volatile LONG taken_ = 0;
  fw::ScopedHandle crashed_;
  fw::ScopedHandle written_;
  fw::ScopedHandle stop_;
  fw::ScopedHandle writer_;
  LPTOP_LEVEL_EXCEPTION_FILTER replaced_ = nullptr;
};

// Where the program's crash reports go: Halcyra\CrashDumps in the user's
// local application data; empty when the system names none.
std::string CrashReportFolder();
