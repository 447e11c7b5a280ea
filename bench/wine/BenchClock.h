#pragma once

#include <windows.h>

#include <cstdint>

// The clocks the measurements read: the performance counter for the time
// that passes, and the thread's or the process's kernel and user time for
// what it costs.

// Milliseconds on the performance counter: the finest clock Wine gives, and
// one that the system time's adjustments do not move.
inline double WallMilliseconds() {
  static const LONGLONG frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1e3 / static_cast<double>(frequency);
}

inline double WallMicroseconds() { return WallMilliseconds() * 1e3; }

// Counted in 10 ms steps under Wine, so only long stretches of it are exact.
inline uint64_t ThreadCpuTime100ns() {
  FILETIME creation, exit, kernel, user;
  GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user);
  const auto join = [](FILETIME t) { return (uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime; };
  return join(kernel) + join(user);
}

// The whole process's, Wine's own threads in it included.
inline uint64_t ProcessCpuTime100ns() {
  FILETIME creation, exit, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
  const auto join = [](FILETIME t) { return (uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime; };
  return join(kernel) + join(user);
}
