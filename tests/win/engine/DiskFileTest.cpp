/*
 * Checks how CDiskFile opens, reads, writes and locks files in its four modes. The fixture writes
 * the four bytes "abcd" before each of its tests, which then open that file by path and compare
 * result codes, sizes and contents. A separate test tries device names instead of a file.
 */
#include <gtest/gtest.h>

#include "EngineUtil.h"
#include "Scoped.h"
#include "TempFile.h"

namespace {

class DiskFileTest : public ::testing::Test {
 protected:
  void SetUp() override { file_.Write({'a', 'b', 'c', 'd'}); }
  TempFile file_;
};

TEST_F(DiskFileTest, ReadModeOpensOnlyAnExistingFile) {
  CDiskFile disk;
  ASSERT_EQ(disk.Open(file_.Path(), CDiskFile::kRead), engine_result::kDone);
  // The letters a to d are the bytes 0x61 to 0x64, and big-endian order puts the first byte
  // highest.
  EXPECT_EQ(disk.ReadBE32(), 0x61626364u);
  EXPECT_EQ(disk.Write("x", 1), engine_result::kFileError) << "read access only";
  // Closed before the delete, since an open handle without delete sharing would make DeleteFileA
  // fail.
  disk.Close();
  DeleteFileA(file_.Path());
  EXPECT_EQ(disk.Open(file_.Path(), CDiskFile::kRead), engine_result::kFileError);
  EXPECT_FALSE(disk.IsOpen());
}

// The null device opens in every mode but is no file on disk; a serial port
// opened so would hold the reader for good.
TEST(DiskFileDeviceTest, ADeviceIsNotOpenedAsAFileInAnyMode) {
  for (const char* device : {"NUL", "\\\\.\\NUL"}) {
    for (const int mode :
         {CDiskFile::kRead, CDiskFile::kAppend, CDiskFile::kWriteNew, CDiskFile::kReadWrite}) {
      CDiskFile disk;
      EXPECT_EQ(disk.Open(device, mode), engine_result::kFileError) << device << " in mode " << mode;
      EXPECT_FALSE(disk.IsOpen());
    }
  }
}

TEST_F(DiskFileTest, AppendModeLengthensTheFile) {
  {
    // The inner scope ends the object, and with it the open file, before the size is checked.
    CDiskFile disk;
    ASSERT_EQ(disk.Open(file_.Path(), CDiskFile::kAppend), engine_result::kDone);
    // Append mode starts at the end of the four existing bytes, so the write needs no Seek.
    EXPECT_EQ(disk.Tell(), 4u);
    EXPECT_EQ(disk.Write("wxyz", 4), engine_result::kDone);
  }
  EXPECT_EQ(file_.Size(), 8u);
}

TEST_F(DiskFileTest, WriteModeEmptiesAndReadWriteModeKeeps) {
  {
    CDiskFile disk;
    ASSERT_EQ(disk.Open(file_.Path(), CDiskFile::kReadWrite), engine_result::kDone);
    EXPECT_EQ(disk.Size(), 4u);
    disk.Seek(0, CStream::kFromEnd);
    EXPECT_EQ(disk.Write("ef", 2), engine_result::kDone);
    disk.Seek(2, CStream::kFromStart);
    // The file is now "abcdef", so four bytes from offset 2 are c, d, e and f.
    EXPECT_EQ(disk.ReadBE32(), 0x63646566u);
  }
  CDiskFile disk;
  ASSERT_EQ(disk.Open(file_.Path(), CDiskFile::kWriteNew), engine_result::kDone);
  EXPECT_EQ(disk.Size(), 0u);
}

TEST_F(DiskFileTest, MissingFilesAreCreatedByTheWritingModes) {
  for (int mode : {CDiskFile::kAppend, CDiskFile::kWriteNew, CDiskFile::kReadWrite}) {
    // Deleted in each round, because the mode tried before has just created the file; that round's
    // object is already destroyed and holds it no more.
    DeleteFileA(file_.Path());
    CDiskFile disk;
    EXPECT_EQ(disk.Open(file_.Path(), mode), engine_result::kDone) << mode;
  }
  CDiskFile disk;
  // The mode number 4 is refused although the file exists after the loop's last round.
  EXPECT_EQ(disk.Open(file_.Path(), 4), engine_result::kFileError);
}

TEST_F(DiskFileTest, AnOpenFileIsNotShared) {
  CDiskFile first;
  ASSERT_EQ(first.Open(file_.Path(), CDiskFile::kRead), engine_result::kDone);
  for (int mode : {CDiskFile::kRead, CDiskFile::kAppend, CDiskFile::kReadWrite}) {
    CDiskFile second;
    EXPECT_EQ(second.Open(file_.Path(), mode), engine_result::kFileError) << mode;
  }
  // This open offers to share reading and writing, so its failure comes from what the first open
  // refuses to share.
  const fw::ScopedHandle other(CreateFileA(file_.Path(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, OPEN_EXISTING, 0, nullptr));
  EXPECT_EQ(other.Get(), INVALID_HANDLE_VALUE) << "another process's open fails the same way";
}

}  // namespace
