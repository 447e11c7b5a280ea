/*
 * Checks the tool's side of the pacer format and its preview picture. Pixels are premultiplied,
 * packed by EncodeFrame into counted runs and joined by BuildPacerFile; the result then goes
 * through the engine's own reader and expansion, so writer and reader are held to the same format.
 * CContactSheet is tested apart from these, on layout, blending and size limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ContactSheet.h"
#include "FrameEncoder.h"
#include "MemoryStream.h"
#include "PacerAnimation.h"
#include "PacerBytes.h"
#include "PacerWriter.h"

namespace {

TEST(PacerEncoderTest, PremultipliesEveryChannelRoundedToTheNearest) {
  // Tries all 65536 pairs, but only in the red channel; the single pixel after the loops fixes the
  // order of the others. Because 255 is odd, the quotient never falls halfway between two
  // integers, so the rounding direction of a tie cannot matter.
  for (uint32_t alpha = 0; alpha <= 255; ++alpha) {
    for (uint32_t channel = 0; channel <= 255; ++channel) {
      const auto expected = static_cast<uint32_t>(std::lround(channel * alpha / 255.0));
      const uint32_t pixel = PremultipliedPixel(uint8_t(channel), 0, 0, uint8_t(alpha));
      ASSERT_EQ((pixel >> 16) & 0xFF, expected) << channel << " at alpha " << alpha;
      ASSERT_EQ(pixel >> 24, alpha);
    }
  }
  EXPECT_EQ(PremultipliedPixel(0x11, 0x22, 0x33, 0xFF), 0xFF112233u) << "blue low, then green, red, alpha";
}

TEST(PacerEncoderTest, TransparentStretchesBecomeNegativeCountsAndTheFrameEndsWithZero) {
  // Only an all-zero pixel is transparent: 0x01010101 is nearly so but stays literal. The zero at
  // the end is written as a run too and not left to the end count, because expansion keeps old
  // pixels it does not reach.
  const std::vector<uint32_t> pixels = {0xFF0000FF, 0, 0, 0x80404040, 0x01010101, 0};
  EXPECT_EQ(EncodeFrame(pixels.data(), pixels.size()), PacerBytes()
                                                           .Literal({0xFF0000FF})
                                                           .Transparent(2)
                                                           .Literal({0x80404040, 0x01010101})
                                                           .Transparent(1)
                                                           .End()
                                                           .bytes);
  EXPECT_EQ(EncodeFrame(pixels.data(), 0), PacerBytes().End().bytes);
}

// Frames made by the tool come back pixel for pixel through the engine's
// reader and expansion.
TEST(PacerEncoderTest, PackedFramesExpandBackToTheirPixels) {
  constexpr uint32_t kWidth = 7;
  constexpr uint32_t kHeight = 5;
  constexpr size_t kPixels = size_t{kWidth} * kHeight;
  std::vector<std::vector<uint32_t>> frames(3, std::vector<uint32_t>(kPixels));
  for (size_t f = 0; f < frames.size(); ++f) {
    for (size_t i = 0; i < frames[f].size(); ++i) {
      const bool inside = (i + f * 3) % 11 < 6;  // stretches that cross row ends
      // Alpha runs from 60 to 94, so a pixel inside a stretch is never zero and cannot be taken
      // for a transparent one.
      frames[f][i] = inside ? PremultipliedPixel(uint8_t(i * 9), uint8_t(f * 70), 200, uint8_t(60 + i)) : 0;
    }
  }
  frames[2].assign(frames[2].size(), 0);  // a frame with nothing to show

  std::vector<std::vector<unsigned char>> payloads;
  for (const auto& frame : frames) payloads.push_back(EncodeFrame(frame.data(), frame.size()));
  std::vector<unsigned char> file;
  ASSERT_TRUE(BuildPacerFile(kWidth, kHeight, payloads, file));

  CPacerAnimation pacer;
  MemoryStream stream(file);
  ASSERT_EQ(pacer.ReadFrames(stream), engine_result::kDone);
  // The reader used up all the writer produced, with no bytes left over.
  EXPECT_EQ(stream.Tell(), file.size());
  ASSERT_EQ(pacer.FrameCount(), frames.size());
  ASSERT_TRUE(pacer.AllocateFrameBuffer());
  for (uint32_t f = 0; f < frames.size(); ++f) {
    // The buffer still holds the previous frame here. The last, all-zero frame comes out right
    // only because its transparent run overwrites all 35 pixels.
    ASSERT_TRUE(pacer.ExpandFrameAt(f));
    EXPECT_EQ(std::vector<uint32_t>(pacer.FrameBuffer(), pacer.FrameBuffer() + kPixels), frames[f]) << f;
  }
}

TEST(ContactSheetTest, FramesSitSideBySideOverADarkChecker) {
  const uint32_t opaqueRed = 0xFFFF0000;
  // Already premultiplied: the blend adds 128 as it is and scales only the background.
  const uint32_t halfWhite = 0x80808080;
  const std::vector<uint32_t> first = {opaqueRed, 0};
  const std::vector<uint32_t> second = {halfWhite, 0};
  CContactSheet sheet(1, 2, 2);
  sheet.Place(0, first.data());
  sheet.Place(1, second.data());
  ASSERT_EQ(sheet.Width(), 2u);
  // Row 0: red, then white at half over the dark square (128 + 0x30 x 127/255).
  // Row 1: the checker shows through both transparent pixels.
  EXPECT_EQ(sheet.Rgb(),
            (std::vector<uint8_t>{255, 0, 0, 152, 152, 152, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30}));
}

TEST(ContactSheetTest, LongPacersWrapIntoRowsOfTen) {
  // 23 frames of 2 x 1 make rows of 10, 10 and 3, hence 20 pixels across and 3 down.
  CContactSheet sheet(2, 1, 23);
  EXPECT_EQ(sheet.Width(), 20u);
  EXPECT_EQ(sheet.Height(), 3u);
  const std::vector<uint32_t> opaqueBlue = {0xFF0000FF, 0xFF0000FF};
  sheet.Place(22, opaqueBlue.data());
  // Frame 22 is the third of the third row.
  const size_t at = (size_t{2} * sheet.Width() + 4) * 3;
  EXPECT_EQ(std::vector<uint8_t>(sheet.Rgb().begin() + at, sheet.Rgb().begin() + at + 6),
            (std::vector<uint8_t>{0, 0, 255, 0, 0, 255}));
}

TEST(ContactSheetTest, RefusesPicturesThatAreEmptyTooWideOrTooLarge) {
  EXPECT_TRUE(CContactSheet::CanHold(400, 400, 60));
  EXPECT_FALSE(CContactSheet::CanHold(400, 400, 0));
  EXPECT_FALSE(CContactSheet::CanHold(0, 400, 3));
  // 2^28 pixels times 2^10 frames is 2^38, which would wrap to zero in 32 bits.
  EXPECT_FALSE(CContactSheet::CanHold(1u << 28, 1, 1u << 10));
  EXPECT_FALSE(CContactSheet::CanHold(4096, 4096, 1000)) << "50 GB of picture";
  // Ten frames make one row 40960 pixels wide. At 3 bytes per pixel, 2184 lines take 268369920
  // bytes, just below the 268435456 of 256 MiB; one more line adds 122880 and passes it.
  EXPECT_TRUE(CContactSheet::CanHold(4096, 2184, 10)) << "just under 256 MiB";
  EXPECT_FALSE(CContactSheet::CanHold(4096, 2185, 10));
}

}  // namespace
