#include <windows.h>

#include <string>

#include "EnginePlatform.h"
#include "Scoped.h"

namespace engine_platform {
namespace {
// The longest path the platform takes, a "\\?\" path included.
constexpr DWORD kLongestPath = 32768;

// The thread that starts the symbol handler ahead of the engine's start-up,
// while one was begun and its result not taken; the result is read only
// after the thread has ended.
fw::ScopedHandle symbolStartThread;
bool symbolStartResult = false;

// Tells its starter that it runs: past the loader's work of a new thread,
// which would otherwise wait for the libraries the starter loads next.
DWORD WINAPI StartSymbolHandlerAhead(void* running) {
  SetEvent(static_cast<HANDLE>(running));
  symbolStartResult = StartSymbolHandler();
  return 0;
}
}  // namespace

void BeginSymbolHandlerStart() {
  if (symbolStartThread.Get() != nullptr) return;
  const fw::ScopedHandle running(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!running) return;
  symbolStartThread.Reset(CreateThread(nullptr, 0, &StartSymbolHandlerAhead, running.Get(), 0, nullptr));
  if (symbolStartThread) WaitForSingleObject(running.Get(), INFINITE);
}

std::optional<bool> TakeSymbolHandlerStart() {
  if (symbolStartThread.Get() == nullptr) return std::nullopt;
  WaitForSingleObject(symbolStartThread.Get(), INFINITE);
  symbolStartThread.Reset();
  return symbolStartResult;
}

std::string ProgramFileName() {
  for (const DWORD size : {DWORD{MAX_PATH}, kLongestPath}) {
    std::string name(size, '\0');
    const DWORD length = GetModuleFileNameA(nullptr, name.data(), size);
    if (length == 0) return {};
    // A name that fills the buffer was cut short.
    if (length < size) return name.substr(0, length);
  }
  return {};
}

void* HeapAllocate(size_t n) { return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, n); }

size_t HeapBlockSize(const void* block) { return HeapSize(GetProcessHeap(), 0, block); }

void HeapRelease(void* block) {
  if (block != nullptr) HeapFree(GetProcessHeap(), 0, block);
}

}  // namespace engine_platform
