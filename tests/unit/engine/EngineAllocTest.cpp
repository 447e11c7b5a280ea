/*
 * Pins down the recycle list behind EngineAlloc and EngineFree: a block freed between
 * EngineStartup and EngineShutdown is held and handed to the next request of exactly its size. The
 * list is state shared by the whole process, so the tests read its length through
 * EngineRecycledBlockCount and the fixture empties it after each one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "EngineUtil.h"

namespace {

uint32_t FirstWord(const void* block) {
  uint32_t word = 0;
  std::memcpy(&word, block, sizeof word);
  return word;
}

class EngineAllocTest : public ::testing::Test {
 protected:
  // Also runs after a failed ASSERT, after a test that never started the engine and after one that
  // already shut it down, so EngineShutdown has to accept all three.
  void TearDown() override { EngineShutdown(); }
};

TEST_F(EngineAllocTest, BlocksFreedWhileRunningComeBackForTheSameSizeWithTheirSizeInFront) {
  ASSERT_EQ(EngineStartup(), engine_result::kDone);
  auto* block = static_cast<unsigned char*>(EngineAlloc(64));
  ASSERT_NE(block, nullptr);
  std::memset(block, 0xAB, 64);
  EngineFree(block);
  EXPECT_EQ(EngineRecycledBlockCount(), 1u);

  auto* again = static_cast<unsigned char*>(EngineAlloc(64));
  EXPECT_EQ(again, block);
  EXPECT_EQ(FirstWord(again), 64u);
  // The size word takes bytes 0 to 3, so byte 4 is the first that can still show the fill.
  EXPECT_EQ(again[4], 0xAB) << "a recycled block keeps what it held";
  EXPECT_EQ(EngineRecycledBlockCount(), 0u);
  EngineFree(again);
}

TEST_F(EngineAllocTest, BlocksOfOneSizeComeBackInTheOrderTheyWereFreed) {
  // Each freed block goes after the others of its size, so freeing many of one
  // size moves none of the list.
  ASSERT_EQ(EngineStartup(), engine_result::kDone);
  void* first = EngineAlloc(16);
  void* second = EngineAlloc(16);
  void* larger = EngineAlloc(32);
  // Freed first but asked for last: release order counts only among blocks of one size.
  EngineFree(larger);
  EngineFree(first);
  EngineFree(second);
  EXPECT_EQ(EngineAlloc(16), first);
  EXPECT_EQ(EngineAlloc(16), second);
  EXPECT_EQ(EngineAlloc(32), larger);
  EngineFree(first);
  EngineFree(second);
  EngineFree(larger);
}

TEST_F(EngineAllocTest, OtherSizesGetNewZeroFilledBlocksAndLeaveTheListAlone) {
  ASSERT_EQ(EngineStartup(), engine_result::kDone);
  for (size_t size : {96u, 16u, 48u}) {
    void* block = EngineAlloc(size);
    // Without this fill, a held 48-byte block wrongly given out for 32 bytes could pass the zero
    // check below.
    std::memset(block, 0xFF, size);
    EngineFree(block);
  }
  ASSERT_EQ(EngineRecycledBlockCount(), 3u);

  auto* fresh = static_cast<unsigned char*>(EngineAlloc(32));
  ASSERT_NE(fresh, nullptr);
  for (int i = 0; i < 32; ++i) ASSERT_EQ(fresh[i], 0) << i;
  EXPECT_EQ(EngineRecycledBlockCount(), 3u);
  EngineFree(fresh);

  // Every size is found by bisection whatever the order it was freed in.
  for (size_t size : {16u, 48u, 96u}) {
    void* block = EngineAlloc(size);
    EXPECT_EQ(FirstWord(block), size);
    EngineFree(block);
  }
}

TEST_F(EngineAllocTest, RecyclingIsOffOutsideStartupAndShutdownDrainsTheList) {
  EngineFree(EngineAlloc(40));
  EXPECT_EQ(EngineRecycledBlockCount(), 0u);

  ASSERT_EQ(EngineStartup(), engine_result::kDone);
  void* blocks[100];
  // Seven sizes from 8 to 56 bytes, so each has 14 or 15 blocks on the list.
  for (int i = 0; i < 100; ++i) blocks[i] = EngineAlloc(8 + 8 * (i % 7));
  for (void* block : blocks) EngineFree(block);
  EXPECT_EQ(EngineRecycledBlockCount(), 100u);
  EngineShutdown();
  EXPECT_EQ(EngineRecycledBlockCount(), 0u);
}

TEST_F(EngineAllocTest, TinyBlocksAreRecycledWithoutWritingPastTheirEnd) {
  ASSERT_EQ(EngineStartup(), engine_result::kDone);
  // Two bytes cannot hold the four-byte size word.
  void* tiny = EngineAlloc(2);
  EngineFree(tiny);
  EXPECT_EQ(EngineAlloc(2), tiny);
  EngineFree(tiny);
}

TEST_F(EngineAllocTest, SizesTheHeapCannotGiveAnswerNone) {
  EXPECT_EQ(EngineAlloc(SIZE_MAX - 8), nullptr);
  EngineFree(nullptr);
}

}  // namespace
