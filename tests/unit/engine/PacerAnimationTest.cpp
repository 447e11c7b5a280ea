/*
 * Plays small pacers built in memory through CPacerAnimation, from reading the frames to the
 * pixels in the frame buffer. The order matters: ReadFrames brings the size and the frames,
 * AllocateFrameBuffer then makes room for that size, and only after that can a frame be expanded.
 * The frame buffer is kept from one frame to the next, so what a frame does not write still shows
 * the frame before.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <vector>

#include "MemoryStream.h"
#include "PacerAnimation.h"
#include "PacerBytes.h"
#include "TempFilePosix.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

// A 2 x 1 pacer whose frames each paint both pixels in one colour.
std::vector<unsigned char> SolidFrames(std::initializer_list<uint32_t> colours) {
  PacerBytes file;
  file.Header(2, 1, static_cast<uint32_t>(colours.size()));
  for (uint32_t colour : colours) file.Frame(PacerBytes().Literal({colour, colour}).End().bytes);
  return file.bytes;
}

class PacerAnimationTest : public ::testing::Test {
 protected:
  // A failed ASSERT here leaves only this helper, not the test that called it.
  void Read(const std::vector<unsigned char>& bytes) {
    MemoryStream stream(bytes);
    ASSERT_EQ(pacer_.ReadFrames(stream), engine_result::kDone);
    ASSERT_TRUE(pacer_.AllocateFrameBuffer());
  }
  std::vector<uint32_t> Pixels() const {
    // Four bytes per pixel. The result is a copy, so later steps do not alter it.
    return {pacer_.FrameBuffer(), pacer_.FrameBuffer() + pacer_.FrameBufferBytes() / 4};
  }

  CPacerAnimation pacer_;
};

TEST_F(PacerAnimationTest, EachStepExpandsTheNextFrameInPingPongOrder) {
  Read(SolidFrames({kRed, kGreen, kBlue}));
  EXPECT_EQ(pacer_.FramePosition(), 0);
  std::vector<uint32_t> shown;
  // Six steps over three frames show 0, 1, 2, 1, 0, 1: playback turns at each end without showing
  // the end frame twice.
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(pacer_.ExpandNextFrame());
    shown.push_back(Pixels()[0]);
    EXPECT_EQ(Pixels()[1], Pixels()[0]);
  }
  EXPECT_EQ(shown, (std::vector<uint32_t>{kRed, kGreen, kBlue, kGreen, kRed, kGreen}));
}

TEST_F(PacerAnimationTest, ShortAndEmptyFramesLeaveWhatThePreviousFrameDrew) {
  Read(PacerBytes()
           .Header(2, 1, 3)
           .Frame(PacerBytes().Literal({kRed, kGreen}).End().bytes)
           .Frame(PacerBytes().Transparent(1).End().bytes)
           .Frame({})
           .bytes);
  ASSERT_TRUE(pacer_.ExpandNextFrame());
  ASSERT_TRUE(pacer_.ExpandNextFrame());
  // The second frame writes one transparent pixel, which clears the first pixel and leaves the
  // green one from the frame before.
  EXPECT_EQ(Pixels(), (std::vector<uint32_t>{0, kGreen}));
  ASSERT_TRUE(pacer_.ExpandNextFrame());
  EXPECT_EQ(Pixels(), (std::vector<uint32_t>{0, kGreen}));
  EXPECT_EQ(pacer_.FramePosition(), 3) << "an empty frame still advances the position";
}

TEST_F(PacerAnimationTest, WithoutAFrameBufferNothingMoves) {
  MemoryStream stream(SolidFrames({kRed, kGreen}));
  ASSERT_EQ(pacer_.ReadFrames(stream), engine_result::kDone);
  EXPECT_FALSE(pacer_.ExpandNextFrame());
  // The refused step must not use up a frame, or playback would later begin with the second one.
  EXPECT_EQ(pacer_.FramePosition(), 0);

  ASSERT_TRUE(pacer_.AllocateFrameBuffer());
  // Drops the frames, the size and the buffer together, so the buffer just allocated does not make
  // the next step succeed.
  pacer_.Clear();
  EXPECT_FALSE(pacer_.ExpandNextFrame());
  EXPECT_EQ(pacer_.FramePosition(), CPacerAnimation::kUnplayedPosition);
  EXPECT_EQ(pacer_.FrameCount(), 0u);
  EXPECT_EQ(pacer_.Width(), 0u);
  EXPECT_EQ(pacer_.FrameBuffer(), nullptr);
}

TEST_F(PacerAnimationTest, ExpandFrameAtShowsFramesInFileOrderWithoutStepping) {
  Read(SolidFrames({kRed, kGreen}));
  EXPECT_TRUE(pacer_.ExpandFrameAt(1));
  EXPECT_EQ(Pixels()[0], kGreen);
  // Indexes count from zero, so 2 is one past the last frame.
  EXPECT_FALSE(pacer_.ExpandFrameAt(2));
  EXPECT_EQ(pacer_.FramePosition(), 0);
}

TEST_F(PacerAnimationTest, TheEightByteFileGetsAnEmptyFrameBufferAndNeverDraws) {
  // Read also asserts that AllocateFrameBuffer succeeds, so a buffer of zero bytes counts as
  // allocated; the step below fails even so.
  Read({'A', 'n', 'i', 'm', 0, 0, 0, 1});
  EXPECT_EQ(pacer_.FrameBufferBytes(), 0u);
  EXPECT_FALSE(pacer_.ExpandNextFrame());
}

TEST_F(PacerAnimationTest, SizesPastTheSideOrBufferLimitGetNoFrameBuffer) {
  struct SizeCase {
    uint32_t width, height;
    bool drawable;
  };
  // A side may be at most 16384 and the buffer at most 256 MiB, both inclusive: 8192 x 8192 x 4
  // bytes is exactly 256 MiB, and 16384 x 4097 is one row too many. A zero side does not excuse
  // the other from its limit. UINT32_MAX squared would wrap to 1 in 32 bits and look tiny.
  const SizeCase cases[] = {
      {8192, 8192, true},
      {16384, 4096, true},
      {16385, 1, false},
      {1, 16385, false},
      {16384, 4097, false},
      {16384, 16384, false},
      {65535, 16383, false},
      {0, 16384, true},
      {0, 0x80000000, false},
      {0x80000000, 0, false},
      {UINT32_MAX, UINT32_MAX, false},
  };
  for (const SizeCase& c : cases) {
    CPacerAnimation pacer;
    MemoryStream stream(PacerBytes().Header(c.width, c.height, 0).bytes);
    // Reading accepts any size; the limits apply only when a buffer is wanted.
    ASSERT_EQ(pacer.ReadFrames(stream), engine_result::kDone);
    EXPECT_EQ(pacer.HasDrawableSize(), c.drawable) << c.width << " x " << c.height;
    if (!c.drawable) EXPECT_FALSE(pacer.AllocateFrameBuffer()) << c.width << " x " << c.height;
  }
}

TEST_F(PacerAnimationTest, AFrameCutShortByTheEndOfTheFileDrawsItsLastPartialPixelAndThenTransparency) {
  // The first frame paints all four pixels red so that the last one shows where the second frame
  // stopped. The second record claims 20 bytes but the file holds only 10 of them.
  Read(PacerBytes()
           .Header(4, 1, 2)
           .Frame(PacerBytes().Literal({kRed, kRed, kRed, kRed}).End().bytes)
           .RecordHeader(pacer_file::kFrameTag, 1, 20)
           .LE32(3)
           .LE32(kGreen)
           .Raw({0x11, 0x22})
           .bytes);
  ASSERT_TRUE(pacer_.ExpandNextFrame());
  ASSERT_TRUE(pacer_.ExpandNextFrame());
  // The claimed 20 bytes: a run of 3, kGreen, the two bytes the file held
  // rounded up with zeros, then zeros: a transparent pixel and a zero count.
  EXPECT_EQ(Pixels(), (std::vector<uint32_t>{kGreen, 0x2211, 0, kRed}));
}

TEST(PacerAnimationFileTest, LoadFramesReadsAFileAndReportsOneThatDidNotOpen) {
  const TempFile file;
  file.Write(SolidFrames({kRed}));

  CPacerAnimation pacer;
  EXPECT_EQ(pacer.LoadFrames(file.Path()), engine_result::kDone);
  EXPECT_EQ(pacer.FrameCount(), 1u);
  std::remove(file.Path());
  EXPECT_EQ(pacer.LoadFrames(file.Path()), engine_result::kPacerFileDidNotOpen);
  // A file that does not open leaves the earlier frames and size in place.
  EXPECT_EQ(pacer.FrameCount(), 1u);
  EXPECT_EQ(pacer.Width(), 2u);
}

}  // namespace
