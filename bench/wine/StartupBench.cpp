// Start-up to the first frame on screen, of a program against another: starts
// each in turn, waits until a visible window of its class shows (a layered
// window becomes visible only after its first picture was handed over), ends
// it, and does so for a number of pairs, which of the two goes first changing
// from pair to pair, so that a change in the machine's load falls on both
// alike. Reports each program's median and range and the median and range of
// the ratios taken within each pair.
//
//   startup_bench.exe PAIRS PROGRAM.exe WINDOW_CLASS BASELINE.exe BASELINE_CLASS

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchClock.h"

namespace {

constexpr double kGiveUpMs = 30000.0;

struct Program {
  const char* file;
  const char* windowClass;
};

// Milliseconds from CreateProcess to the visible window, or a negative number
// when it did not show in time.
double StartOnce(const Program& program) {
  std::string commandLine = std::string("\"") + program.file + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  const double start = WallMilliseconds();
  if (!CreateProcessA(program.file, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return -1.0;
  double shownAfter = -1.0;
  while (WallMilliseconds() - start < kGiveUpMs) {
    const HWND window = FindWindowA(program.windowClass, nullptr);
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

struct Spread {
  double median;
  double min;
  double max;
};

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

void PrintTimes(const char* name, const std::vector<double>& times) {
  const Spread spread = SpreadOf(times);
  std::printf("%s: startup-ms median %.1f min %.1f max %.1f over %zu runs\n", name, spread.median, spread.min,
              spread.max, times.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::printf("usage: startup_bench.exe PAIRS PROGRAM.exe WINDOW_CLASS BASELINE.exe BASELINE_CLASS\n");
    return 2;
  }
  const int pairs = std::max(1, std::atoi(argv[1]));
  const Program programs[2] = {{argv[2], argv[3]}, {argv[4], argv[5]}};
  // One start of each first, not counted: the first start in a prefix writes
  // its settings, and the files come into the cache.
  for (const Program& program : programs) {
    if (StartOnce(program) < 0) {
      std::printf("%s showed no visible %s window\n", program.file, program.windowClass);
      return 1;
    }
  }
  std::vector<double> times[2];
  std::vector<double> ratios;
  for (int pair = 0; pair < pairs; ++pair) {
    double ms[2] = {};
    for (int turn = 0; turn < 2; ++turn) {
      const int which = (pair + turn) % 2;
      ms[which] = StartOnce(programs[which]);
      if (ms[which] < 0) {
        std::printf("%s showed no visible %s window\n", programs[which].file, programs[which].windowClass);
        return 1;
      }
      times[which].push_back(ms[which]);
    }
    ratios.push_back(ms[0] / ms[1]);
  }
  PrintTimes("program", times[0]);
  PrintTimes("baseline", times[1]);
  const Spread ratio = SpreadOf(ratios);
  std::printf("ratio: median %.2f min %.2f max %.2f over %d pairs\n", ratio.median, ratio.min, ratio.max,
              pairs);
  return 0;
}
