/*
 * Checks the reading helpers of CStream on bytes held in memory, then CDiskFile on a real
 * temporary file. The stream position is the shared state: each read moves it, so the order of
 * calls within a test matters and Tell shows what a failed read left behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "EngineUtil.h"
#include "MemoryStream.h"
#include "TempFilePosix.h"

namespace {

TEST(StreamTest, ReadBE32ReadsBigEndianAndAnswersZeroWhenShort) {
  MemoryStream stream({0x12, 0x34, 0x56, 0x78, 0xAA, 0xBB});
  EXPECT_EQ(stream.ReadBE32(), 0x12345678u);
  EXPECT_EQ(stream.Tell(), 4u);
  // Only two of the four bytes needed are left.
  EXPECT_EQ(stream.ReadBE32(), 0u);
}

TEST(StreamTest, ExpectTagAnswersTheFollowingWordOrStepsBack) {
  MemoryStream stream({'A', 'n', 'i', 'm', 0, 0, 0, 1, 'x', 'y', 'z', 'w'});
  EXPECT_EQ(stream.ExpectTag(0x416E696D), 1);
  EXPECT_EQ(stream.Tell(), 8u);
  // The next four bytes are xyzw, so the tag read is undone and the position returns to 8.
  EXPECT_EQ(stream.ExpectTag(0x416E696D), -1);
  EXPECT_EQ(stream.Tell(), 8u);
}

TEST(StreamTest, ExpectTagAtTheEndStepsBackFourBytes) {
  MemoryStream stream({1, 2, 3, 4, 5, 6, 7, 8});
  stream.Seek(0, CStream::kFromEnd);
  EXPECT_EQ(stream.ExpectTag(0x01020304), -1);
  // Nothing could be read at 8, yet the step back is still four bytes, ending at 4.
  EXPECT_EQ(stream.Tell(), 4u);
}

TEST(StreamTest, ReadBlockRoundsUpToFourAndReadsWhatIsThere) {
  MemoryStream stream({1, 2, 3, 4, 5});
  EXPECT_EQ(stream.ReadBlock(0), nullptr);
  auto* block = static_cast<unsigned char*>(stream.ReadBlock(7));
  ASSERT_NE(block, nullptr);
  // Seven rounds up to eight; the five bytes present are copied and the other three are zero.
  const unsigned char expected[8] = {1, 2, 3, 4, 5, 0, 0, 0};
  EXPECT_EQ(std::memcmp(block, expected, 8), 0);
  EngineFree(block);
}

TEST(StreamTest, ReadBlockRefusesSizesWhoseRoundingWouldOverflow) {
  MemoryStream stream({1, 2, 3, 4});
  EXPECT_EQ(stream.ReadBlock(UINT32_MAX), nullptr);
  // The smallest size that fails: one less is already a multiple of four.
  EXPECT_EQ(stream.ReadBlock(UINT32_MAX - 2), nullptr);
  EXPECT_EQ(stream.Tell(), 0u);
}

// Each test starts from a file holding "abcd".
class DiskFileTest : public ::testing::Test {
 protected:
  void SetUp() override { file_.Write({'a', 'b', 'c', 'd'}); }
  const TempFile file_;
};

TEST_F(DiskFileTest, AppendModeWritesAtTheEnd) {
  CDiskFile file;
  ASSERT_EQ(file.Open(file_.Path(), CDiskFile::kAppend), engine_result::kDone);
  EXPECT_EQ(file.Write("wxyz", 4), engine_result::kDone);
  EXPECT_EQ(file.Size(), 8u);
}

TEST_F(DiskFileTest, ModesOpenCreateOrEmptyAsTheyShould) {
  CDiskFile file;
  ASSERT_EQ(file.Open(file_.Path(), CDiskFile::kWriteNew), engine_result::kDone);
  EXPECT_EQ(file.Size(), 0u);
  file.Close();
  std::remove(file_.Path());
  EXPECT_EQ(file.Open(file_.Path(), CDiskFile::kRead), engine_result::kFileError);
  // An unknown mode number gives the same error as a missing file.
  EXPECT_EQ(file.Open(file_.Path(), 7), engine_result::kFileError);
  ASSERT_EQ(file.Open(file_.Path(), CDiskFile::kReadWrite), engine_result::kDone);
  EXPECT_EQ(file.Write("12345678", 8), engine_result::kDone);
  // The write left the position at the end, so go back before reading.
  file.Seek(0, CStream::kFromStart);
  EXPECT_EQ(file.ReadBE32(), 0x31323334u);
}

TEST_F(DiskFileTest, AClosedFileAnswersWithoutTouchingAnything) {
  CDiskFile file;
  char buffer[4];
  EXPECT_EQ(file.Read(buffer, 4), 0u);
  EXPECT_EQ(file.Write(buffer, 4), engine_result::kFileNotOpen);
  EXPECT_EQ(file.Size(), 0u);
  EXPECT_EQ(file.Tell(), 0u);
  file.Close();
}

}  // namespace
