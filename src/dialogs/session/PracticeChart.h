#pragma once

#include <array>
#include <cstdint>

#include "PracticeLog.h"

// Where the session dialog's chart draws the minutes of the last days: one
// bar a day, oldest at the left, today at the right, under a scale whose top
// is a round number of minutes.
namespace practice_chart {

struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const Box&) const = default;
};

struct Layout {
  // The space under each bar holds its day's label.
  std::array<Box, practice_log::kChartDays> bars{};
  std::array<Box, practice_log::kChartDays> labels{};
  // The line the bars stand on, and the height the scale's top stands at.
  int baseline = 0;
  int top = 0;
  int scaleMinutes = 0;
};

// The minutes the scale's top stands for: the longest day rounded up to 10,
// 15, 30 or a whole number of hours; 10 when no day has any.
[[nodiscard]] int ScaleMinutes(int64_t longestTenths);

// The chart in a box of width by height pixels, with labelHeight pixels for
// the scale above and for the day labels below.
[[nodiscard]] Layout LayOut(const std::array<int64_t, practice_log::kChartDays>& tenths, int width,
                            int height, int labelHeight);

}  // namespace practice_chart
