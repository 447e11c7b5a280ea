/*
 * Works out the chart's geometry in whole pixels without drawing: the longest day picks the scale,
 * and each bar's height is its day's share of that scale.
 */
#include "PracticeChart.h"

#include <algorithm>

namespace practice_chart {
namespace {
constexpr int kSteps[] = {10, 15, 30, 60};
constexpr int kHour = 60;
}  // namespace

int ScaleMinutes(int64_t longestTenths) {
  for (const int step : kSteps)
    if (longestTenths <= int64_t{step} * 10) return step;
  // Rounds up to whole hours: 610 tenths give (610 + 599) / 600 = 2, a scale of 120 minutes.
  const int64_t hours = (longestTenths + kHour * 10 - 1) / (kHour * 10);
  // A log edited by hand may hold any number; the scale stays in range.
  return static_cast<int>(std::min<int64_t>(hours, 1000000) * kHour);
}

Layout LayOut(const std::array<int64_t, practice_log::kChartDays>& tenths, int width, int height,
              int labelHeight) {
  Layout layout;
  layout.scaleMinutes = ScaleMinutes(*std::max_element(tenths.begin(), tenths.end()));
  layout.top = labelHeight;
  // In a box lower than two label heights the plot height becomes 0, not negative.
  layout.baseline = std::max(layout.top, height - labelHeight);
  const int64_t plotHeight = layout.baseline - layout.top;
  const int slot = width / practice_log::kChartDays;
  // A slot of 30 pixels gets a bar of 20 with 5 on either side.
  const int barWidth = std::max(1, slot * 2 / 3);
  for (int day = 0; day < practice_log::kChartDays; ++day) {
    const int left = day * slot + (slot - barWidth) / 2;
    const int64_t shown = std::clamp<int64_t>(tenths[day], 0, int64_t{layout.scaleMinutes} * 10);
    // With 80 pixels and a 30 minute scale, 150 tenths give 80 * 150 / 300 = 40.
    int64_t barHeight = plotHeight * shown / (int64_t{layout.scaleMinutes} * 10);
    // Any practice at all shows.
    if (shown > 0 && barHeight == 0) barHeight = 1;
    layout.bars[day] = {left, layout.baseline - static_cast<int>(barHeight), left + barWidth,
                        layout.baseline};
    layout.labels[day] = {day * slot, layout.baseline, (day + 1) * slot, height};
  }
  return layout;
}

}  // namespace practice_chart
