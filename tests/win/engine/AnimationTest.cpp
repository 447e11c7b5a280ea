/*
 * Checks how CAnimation loads a pacer file, draws its frames into a device context and lets go of
 * what it holds, and how a CSurface is created and released by itself. A test builds the file in
 * memory with PacerBytes, writes it to a temporary file, loads it from there, draws into a
 * DibTarget filled with a known colour and compares raw 32-bit pixels. A successful draw moves the
 * frame position on, so the order of the draw calls within a test decides which frame is expected
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "Animation.h"
#include "DibTarget.h"
#include "PacerBytes.h"
#include "TempFile.h"

namespace {

// Premultiplied pixels with every channel distinct, alpha below 255 in one.
constexpr uint32_t kHalfOrange = 0x80604010;
// Alpha is 0xFF here and 0x80 in the orange, so a draw that clears the alpha channel or forces it
// to opaque shows up in a pixel comparison.
constexpr uint32_t kOpaqueTeal = 0xFF11AA99;
// Equals neither frame colour, so a target pixel that still holds it was not drawn.
constexpr uint32_t kUntouched = 0x5A5A5A5A;

// A 2 x 1 pacer: frame 0 orange then teal, frame 1 teal then orange.
std::vector<unsigned char> TwoFramePacer() {
  // Header takes width, height and frame count; a frame is one literal run of pixels closed by
  // End.
  return PacerBytes()
      .Header(2, 1, 2)
      .Frame(PacerBytes().Literal({kHalfOrange, kOpaqueTeal}).End().bytes)
      .Frame(PacerBytes().Literal({kOpaqueTeal, kHalfOrange}).End().bytes)
      .bytes;
}

class AnimationTest : public ::testing::Test {
 protected:
  // The ASSERT leaves this helper and not the calling test, so a test goes on with its own checks
  // after an unexpected result.
  void Load(const std::vector<unsigned char>& bytes, int expected) {
    file_.Write(bytes);
    ASSERT_EQ(animation_.Load(file_.Path()), expected);
  }
  TempFile file_;
  CAnimation animation_;
};

TEST_F(AnimationTest, DrawsEachFrameStretchedWithAllFourChannelsCopied) {
  Load(TwoFramePacer(), engine_result::kDone);
  EXPECT_EQ(animation_.Width(), 2u);
  EXPECT_EQ(animation_.Height(), 1u);
  EXPECT_EQ(animation_.FrameCount(), 2u);
  EXPECT_EQ(animation_.FramePosition(), 0);

  // The target is twice the frame in both directions, so one source pixel becomes a block of 2 x 2
  // target pixels.
  DibTarget target(4, 2, kUntouched);
  animation_.DrawNextFrame(target.Dc(), SIZE{4, 2});
  const uint32_t o = kHalfOrange;
  const uint32_t t = kOpaqueTeal;
  // Pixels are listed row by row, four to a row; the two rows are equal because the frame has a
  // single row to stretch.
  EXPECT_EQ(target.Pixels(), (std::vector<uint32_t>{o, o, t, t, o, o, t, t}));
  animation_.DrawNextFrame(target.Dc(), SIZE{4, 2});
  EXPECT_EQ(target.Pixels(), (std::vector<uint32_t>{t, t, o, o, t, t, o, o}));
  // Two draws from position 0 leave 2, one past the last frame's index: the position is not
  // wrapped by the draw that reaches the end.
  EXPECT_EQ(animation_.FramePosition(), 2);
}

// A 4 x 1 pacer of two frames: orange, teal, teal, orange and its mirror.
std::vector<unsigned char> FourPixelPacer() {
  return PacerBytes()
      .Header(4, 1, 2)
      .Frame(PacerBytes().Literal({kHalfOrange, kOpaqueTeal, kOpaqueTeal, kHalfOrange}).End().bytes)
      .Frame(PacerBytes().Literal({kOpaqueTeal, kHalfOrange, kHalfOrange, kOpaqueTeal}).End().bytes)
      .bytes;
}

TEST_F(AnimationTest, ShrunkEachTargetPixelIsOneOfItsSourcePixelsUnchanged) {
  // The default stretch mode ANDs the pixels a shrink drops into the kept
  // ones, which nearest-pixel sampling leaves alone.
  Load(FourPixelPacer(), engine_result::kDone);
  // Asks for one of the two colours without fixing which source pixel is picked. Orange ANDed with
  // teal would be 0x80000010, which is neither, so a combining stretch is caught.
  const auto expectNearest = [](const std::vector<uint32_t>& pixels) {
    ASSERT_EQ(pixels.size(), 2u);
    for (const uint32_t pixel : pixels)
      EXPECT_TRUE(pixel == kHalfOrange || pixel == kOpaqueTeal) << std::hex << pixel;
  };
  DibTarget whole(2, 1, kUntouched);
  animation_.DrawNextFrame(whole.Dc(), SIZE{2, 1});
  expectNearest(whole.Pixels());
  // Frame 1 mirrors frame 0 and differs from it in all four pixels, so the changed area is the
  // whole target and no pixel may keep the fill colour.
  DibTarget changes(2, 1, kUntouched);
  animation_.DrawNextFrameChanges(changes.Dc(), SIZE{2, 1});
  expectNearest(changes.Pixels());
}

TEST_F(AnimationTest, DrawingTheChangesDrawsOnlyThePixelsThatDifferFromTheLastFrame) {
  const uint32_t o = kHalfOrange;
  const uint32_t t = kOpaqueTeal;
  const uint32_t u = kUntouched;
  // Frame 1 is frame 0 with its second pixel changed.
  file_.Write(PacerBytes()
                  .Header(3, 1, 2)
                  .Frame(PacerBytes().Literal({o, o, o}).End().bytes)
                  .Frame(PacerBytes().Literal({o, t, o}).End().bytes)
                  .bytes);
  ASSERT_EQ(animation_.Load(file_.Path()), engine_result::kDone);
  DibTarget target(6, 2, kUntouched);
  animation_.DrawNextFrame(target.Dc(), SIZE{6, 2});
  // Wiping the target between draws tells which pixels the next draw writes.
  target.Fill(u);
  const RECT changed = animation_.DrawNextFrameChanges(target.Dc(), SIZE{6, 2});
  // The rectangle is in target coordinates with right and bottom exclusive: three pixels stretched
  // to six make the second one span x 2 to 4, over both rows.
  EXPECT_EQ(changed.left, 2);
  EXPECT_EQ(changed.top, 0);
  EXPECT_EQ(changed.right, 4);
  EXPECT_EQ(changed.bottom, 2);
  EXPECT_EQ(target.Pixels(), (std::vector<uint32_t>{u, u, t, t, u, u, u, u, t, t, u, u}));
  // Frame 0 again, then frame 1 again: what changes is measured against the
  // frame drawn last.
  animation_.SetFramePosition(0);
  target.Fill(u);
  animation_.DrawNextFrameChanges(target.Dc(), SIZE{6, 2});
  // Frame 1 was on show, so going back to frame 0 redraws the second pixel alone, now in orange.
  EXPECT_EQ(target.Pixels(), (std::vector<uint32_t>{u, u, o, o, u, u, u, u, o, o, u, u}));
  animation_.SetFramePosition(0);
  target.Fill(u);
  const RECT same = animation_.DrawNextFrameChanges(target.Dc(), SIZE{6, 2});
  EXPECT_TRUE(IsRectEmpty(&same)) << "frame 0 again changes nothing";
  EXPECT_EQ(target.Pixels(), std::vector<uint32_t>(12, u));
}

TEST_F(AnimationTest, TheSurfaceHoldsA32BitBitmapOfTheFrameSize) {
  Load(TwoFramePacer(), engine_result::kDone);
  ASSERT_NE(animation_.MemoryDC(), nullptr);
  // The bitmap stays selected into the memory DC, so drawing into that DC lands in the bitmap that
  // Bitmap() hands out.
  EXPECT_EQ(GetCurrentObject(animation_.MemoryDC(), OBJ_BITMAP), animation_.Bitmap());
  BITMAP bitmap{};
  ASSERT_NE(GetObject(animation_.Bitmap(), sizeof bitmap, &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 2);
  EXPECT_EQ(bitmap.bmHeight, 1);
  EXPECT_EQ(bitmap.bmPlanes, 1);
  EXPECT_EQ(bitmap.bmBitsPixel, 32);
}

TEST_F(AnimationTest, LoadReportsFilesThatAreMissingOrNotPacers) {
  EXPECT_EQ(animation_.Load("C:\\no such folder\\no such pacer.aad"), engine_result::kPacerFileDidNotOpen);
  // The tag is case-sensitive: the same eight bytes with a capital A load in the empty-pacer test
  // below.
  Load({'a', 'n', 'i', 'm', 0, 0, 0, 1}, engine_result::kNotAPacerFile);
  // The right tag followed by 2, where the accepted eight-byte file has 1, is refused as well.
  Load(PacerBytes().BE32(pacer_file::kFileTag).BE32(2).bytes, engine_result::kNotAPacerFile);
  EXPECT_EQ(animation_.FrameCount(), 0u);
  EXPECT_EQ(animation_.MemoryDC(), nullptr);
  EXPECT_EQ(animation_.FramePosition(), CPacerAnimation::kUnplayedPosition);
}

TEST_F(AnimationTest, LoadOfAFileHeldOpenElsewhereFails) {
  file_.Write(TwoFramePacer());
  // Share mode 0 makes the system refuse further opens while this handle lives, although the file
  // exists and is well formed.
  const fw::ScopedHandle held(CreateFileA(file_.Path(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_NE(held.Get(), INVALID_HANDLE_VALUE);
  EXPECT_EQ(animation_.Load(file_.Path()), engine_result::kPacerFileDidNotOpen);
}

TEST_F(AnimationTest, AFrameTooLargeToDrawKeepsItsFramesButAnswersZero) {
  // Just under 4 GiB of frame buffer, asked for by a 40-byte file.
  Load(PacerBytes().Header(65535, 16383, 1).Frame(PacerBytes().Transparent(4).End().bytes).bytes,
       engine_result::kFailed);
  // A failed Load does not mean an empty object here: the parsed frame stays and just the surface
  // is missing, so the DC has to be checked apart from the frame count.
  EXPECT_EQ(animation_.FrameCount(), 1u);
  EXPECT_EQ(animation_.MemoryDC(), nullptr);
  DibTarget target(1, 1, kUntouched);
  animation_.DrawNextFrame(target.Dc(), SIZE{1, 1});
  EXPECT_EQ(animation_.FramePosition(), 0) << "nothing to draw with, so nothing moves";
}

TEST_F(AnimationTest, TheEightByteFileIsAnEmptyPacerThatDrawsNothing) {
  // The tag and the number 1 with no header or frames after them: loading succeeds, and drawing
  // has to cope with a frame count of zero.
  Load({'A', 'n', 'i', 'm', 0, 0, 0, 1}, engine_result::kDone);
  DibTarget target(2, 2, kUntouched);
  animation_.DrawNextFrame(target.Dc(), SIZE{2, 2});
  EXPECT_EQ(target.Pixels(), std::vector<uint32_t>(4, kUntouched));
}

TEST_F(AnimationTest, UnloadEmptiesTheObjectAndDrawingThenChangesNothing) {
  Load(TwoFramePacer(), engine_result::kDone);
  // Moves the position off its start, so the value checked after Unload must come from Unload.
  animation_.SetFramePosition(1);
  animation_.Unload();
  EXPECT_EQ(animation_.FrameCount(), 0u);
  EXPECT_EQ(animation_.Width(), 0u);
  EXPECT_EQ(animation_.MemoryDC(), nullptr);
  EXPECT_EQ(animation_.Bitmap(), nullptr);
  EXPECT_EQ(animation_.FramePosition(), INT_MAX);
  DibTarget target(2, 1, kUntouched);
  animation_.DrawNextFrame(target.Dc(), SIZE{2, 1});
  // A draw on an empty object must leave the position alone; adding one to INT_MAX would overflow.
  EXPECT_EQ(animation_.FramePosition(), INT_MAX);
  EXPECT_EQ(target.Pixels(), std::vector<uint32_t>(2, kUntouched));

  Load(TwoFramePacer(), engine_result::kDone);
  EXPECT_EQ(animation_.FrameCount(), 2u) << "loads again after Unload";
}

TEST(SurfaceTest, CreateAndReleaseCanBeRepeated) {
  CSurface surface;
  // Release before the first Create, and twice in a row at the end, must do nothing.
  surface.Release();
  ASSERT_EQ(surface.Create(3, 2), 1);
  // Create on a surface that already holds a bitmap replaces it; the width of 5 read below belongs
  // to the second one.
  ASSERT_EQ(surface.Create(5, 4), 1);
  BITMAP bitmap{};
  ASSERT_NE(GetObject(surface.Bitmap(), sizeof bitmap, &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 5);
  EXPECT_EQ(bitmap.bmBitsPixel, 32);
  surface.Release();
  surface.Release();
  EXPECT_EQ(surface.MemoryDC(), nullptr);
  EXPECT_EQ(surface.Bitmap(), nullptr);
}

}  // namespace
