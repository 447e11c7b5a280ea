// The program's crash reporter, made before WinMain runs and so before any of
// the program's own code, and gone only after the program's end.
#include <cstdint>

#include "CrashReporter.h"
#include "ProductVersion.h"

namespace {
const CCrashReporter crashReporter(CrashReportFolder(), HALCYRA_VERSION_TEXT);

#ifdef HALCYRA_CRASH_TRIGGER
// Only in the test build: a write through a null pointer on a thread of its
// own, a moment after start, so that a test can read its report. (A timer's
// procedure would not do: the system swallows what faults in one.)
constexpr DWORD kCrashAfterMs = 1500;

[[gnu::noinline]] void CrashOnPurpose() {
  volatile std::uintptr_t nowhere = 0;
  *reinterpret_cast<volatile int*>(nowhere) = 1;
}

DWORD WINAPI CrashSoon(void*) {
  Sleep(kCrashAfterMs);
  CrashOnPurpose();
  return 0;
}

const fw::ScopedHandle crashingThread(CreateThread(nullptr, 0, &CrashSoon, nullptr, 0, nullptr));
#endif
}  // namespace
