#pragma once

#include <cstdint>

// Keeps a window timer's ticks on time against a monotonic clock. A system
// timer fires at the first tick of its own clock after it is due, so each
// tick comes a little late; taking that lateness off the next interval keeps
// every tick due a whole nominal interval after the one before it, and no
// error adds up over a breath. The intervals are kept in microseconds, so
// that a phase whose share is no whole number of milliseconds per frame still
// lasts its share: the timer's whole milliseconds only say when to look again.
class CTickDeadline {
 public:
  // Lateness up to four ticks of the system clock (15.625 ms by default) is
  // the system timer's coarseness and is made up for, even after a wait
  // shorter than it (a hold of 0 ms).
  static constexpr int64_t kCoarsenessUs = 4 * 15625;

  // The first tick is due intervalUs from nowUs; answers the timer interval.
  uint32_t Start(int64_t nowUs, int64_t intervalUs);
  // Run at a tick, at nowUs: the next tick is due intervalUs after this one's
  // deadline, and the answer is the timer interval to it, in whole
  // milliseconds rounded up, so the timer never fires ahead of it. A tick
  // later than the wait it ended and than kCoarsenessUs (a suspended machine,
  // a long modal loop) takes nowUs as its deadline, in place of a burst of
  // short intervals that would catch up with the old one.
  uint32_t Next(int64_t nowUs, int64_t intervalUs);

 private:
  uint32_t WaitTo(int64_t nowUs, int64_t intervalUs);

  int64_t deadlineUs_ = 0;
  int64_t waitedUs_ = 0;
};
