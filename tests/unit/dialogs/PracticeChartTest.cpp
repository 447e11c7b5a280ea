/*
 * Checks the chart's arithmetic without drawing: practice times in tenths of a minute go in, and a
 * scale in minutes and pixel boxes for bars and labels come out.
 */
#include "PracticeChart.h"

#include <gtest/gtest.h>

namespace {

TEST(PracticeChartTest, TheScaleIsTheLongestDayRoundedUpToARoundNumberOfMinutes) {
  struct Case {
    int64_t longestTenths;
    int scale;
  };
  // 101 tenths are 10.1 minutes, just past the 10 step, so the scale goes to 15. The last case
  // does not fit in 32 bits and ends at 60000000.
  for (const Case& c : {Case{0, 10}, Case{100, 10}, Case{101, 15}, Case{151, 30}, Case{450, 60},
                        Case{601, 120}, Case{int64_t{1} << 40, 60000000}})
    EXPECT_EQ(practice_chart::ScaleMinutes(c.longestTenths), c.scale) << c.longestTenths;
}

TEST(PracticeChartTest, BarsStandOnTheBaselineInDaySlotsWithTodayAtTheRight) {
  std::array<int64_t, practice_log::kChartDays> tenths{};
  tenths.back() = 300;  // today: 30 minutes, the scale's top
  tenths[0] = 150;
  tenths[5] = 1;  // a tenth of a minute still shows
  // The bars have 100 pixels, from 10 down to 110, for 300 tenths. 150 tenths therefore take 50
  // pixels and start at 60. One tenth would be a third of a pixel but gets a whole one, so its top
  // is 109.
  const practice_chart::Layout layout = practice_chart::LayOut(tenths, 280, 120, 10);
  EXPECT_EQ(layout.scaleMinutes, 30);
  EXPECT_EQ(layout.baseline, 110);
  EXPECT_EQ(layout.bars.back().top, 10) << "today's bar reaches the top";
  EXPECT_EQ(layout.bars.front().top, 60);
  EXPECT_EQ(layout.bars[5].top, 109);
  EXPECT_EQ(layout.bars[1].top, 110) << "a day without practice has no height";
  // Slots of 20 pixels, bars of two thirds of them in the middle.
  EXPECT_EQ(layout.bars.back(), (practice_chart::Box{263, 10, 276, 110}));
  for (int day = 0; day < practice_log::kChartDays; ++day) {
    EXPECT_EQ(layout.bars[day].bottom, 110);
    EXPECT_GE(layout.bars[day].left, layout.labels[day].left);
    EXPECT_LE(layout.bars[day].right, layout.labels[day].right);
    EXPECT_EQ(layout.labels[day].bottom, 120);
  }
}

}  // namespace
