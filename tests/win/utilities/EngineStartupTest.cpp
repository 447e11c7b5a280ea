/*
 * Runs the engine against the real process heap to show that a freed block is kept for reuse
 * between startup and shutdown, and not outside them.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "EngineUtil.h"

namespace {

// The process heap and the symbol handler are the platform's own here.
TEST(EngineStartupTest, StartsTheSymbolHandlerAndRecyclesHeapBlocksUntilShutdown) {
  ASSERT_EQ(EngineStartup(), engine_result::kDone);
  void* block = EngineAlloc(100);
  ASSERT_NE(block, nullptr);
  // The heap sees exactly the 100 bytes asked for, with no room added for bookkeeping.
  EXPECT_EQ(HeapSize(GetProcessHeap(), 0, block), 100u);
  EngineFree(block);
  EXPECT_EQ(EngineRecycledBlockCount(), 1u);
  EXPECT_EQ(EngineAlloc(100), block);
  // A reused block starts with its size as a 32-bit value, so callers cannot count on zeroed
  // memory.
  uint32_t size = 0;
  std::memcpy(&size, block, sizeof size);
  EXPECT_EQ(size, 100u);
  EngineFree(block);
  EngineShutdown();
  EXPECT_EQ(EngineRecycledBlockCount(), 0u);
}

TEST(EngineStartupTest, StartsAgainAfterShutdown) {
  for (int cycle = 0; cycle < 3; ++cycle) {
    ASSERT_EQ(EngineStartup(), engine_result::kDone) << cycle;
    EngineShutdown();
  }
}

TEST(EngineStartupTest, ShutdownWithoutStartupIsHarmless) {
  EngineShutdown();
  EngineFree(EngineAlloc(8));
  EXPECT_EQ(EngineRecycledBlockCount(), 0u);
}

}  // namespace
