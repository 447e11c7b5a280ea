// Start-up to the first frame on screen: starts a program, waits until a
// visible window of the given class shows (a layered window becomes visible
// only after its first picture was handed over), ends the program, and does
// so a number of times; reports the median and the range.
//
//   startup_bench.exe PROGRAM.exe WINDOW_CLASS RUNS

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchClock.h"

namespace {

constexpr double kGiveUpMs = 30000.0;

// Milliseconds from CreateProcess to the visible window, or a negative number
// when it did not show in time.
double StartOnce(const char* program, const char* windowClass) {
  std::string commandLine = std::string("\"") + program + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  const double start = WallMilliseconds();
  if (!CreateProcessA(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return -1.0;
  double shownAfter = -1.0;
  while (WallMilliseconds() - start < kGiveUpMs) {
    const HWND window = FindWindowA(windowClass, nullptr);
    if (window != nullptr && IsWindowVisible(window)) {
      shownAfter = WallMilliseconds() - start;
      break;
    }
    Sleep(1);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // Let the ended program's windows go before the next start.
  Sleep(500);
  return shownAfter;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::printf("usage: startup_bench.exe PROGRAM.exe WINDOW_CLASS RUNS\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[3]));
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const double ms = StartOnce(argv[1], argv[2]);
    if (ms < 0) {
      std::printf("%s showed no visible %s window\n", argv[1], argv[2]);
      return 1;
    }
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("startup-ms median %.1f min %.1f max %.1f over %d runs\n", times[times.size() / 2],
              times.front(), times.back(), runs);
  return 0;
}
