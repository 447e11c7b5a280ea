/*
 * Checks the gain curve from volume to loudness and the conversion of float samples to 16-bit
 * ones, with rounding and clipping.
 */
#include <gtest/gtest.h>

#include "Volume.h"

namespace {

TEST(VolumeGainTest, GrowsAsTheSquareOfTheVolume) {
  EXPECT_DOUBLE_EQ(VolumeGain(0), 0.0);
  EXPECT_DOUBLE_EQ(VolumeGain(100), 1.0);
  EXPECT_DOUBLE_EQ(VolumeGain(50), 0.25);
  EXPECT_DOUBLE_EQ(VolumeGain(40), 0.16);
  // Out of range, each end holds.
  EXPECT_DOUBLE_EQ(VolumeGain(-5), 0.0);
  EXPECT_DOUBLE_EQ(VolumeGain(250), 1.0);
  for (int volume = 1; volume <= 100; ++volume)
    EXPECT_GT(VolumeGain(volume), VolumeGain(volume - 1)) << volume;
}

TEST(ToPcm16Test, ScalesEverySampleByTheGain) {
  const Samples sound = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f};
  // Full scale is 32767: 0.5 gives 16383.5, rounded away from zero to 16384. At volume 50 the gain
  // is 0.25, so 1.0 gives 8191.75, hence 8192.
  EXPECT_EQ(ToPcm16(sound, 100), (std::vector<int16_t>{0, 16384, -16384, 32767, -32767}));
  EXPECT_EQ(ToPcm16(sound, 50), (std::vector<int16_t>{0, 4096, -4096, 8192, -8192}));
  EXPECT_EQ(ToPcm16(sound, 0), (std::vector<int16_t>{0, 0, 0, 0, 0}));
}

TEST(ToPcm16Test, ClipsWhatWouldOverflow) {
  // Clipping reaches -32768, one below what -1.0 gives.
  EXPECT_EQ(ToPcm16({1.5f, -1.5f}, 100), (std::vector<int16_t>{32767, -32768}));
}

}  // namespace
