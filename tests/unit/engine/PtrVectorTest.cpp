/*
 * Checks a growable array of pointers through its counts, capacities and result codes. The stored
 * pointers are only compared and never followed, so made-up addresses serve as elements.
 */
#include <gtest/gtest.h>

#include "EngineUtil.h"

namespace {

// Adding one keeps element 0 from being null, which is what Pop answers when empty.
void* Element(uintptr_t i) { return reinterpret_cast<void*>(i + 1); }

TEST(PtrVectorTest, GrowsBy32SlotsAtATime) {
  CPtrVector vector;
  EXPECT_EQ(vector.Capacity(), 0u);
  EXPECT_EQ(vector.Add(Element(0)), 0);
  EXPECT_EQ(vector.Capacity(), 32u);
  for (uintptr_t i = 1; i < 32; ++i) EXPECT_EQ(vector.Add(Element(i)), static_cast<int>(i));
  EXPECT_EQ(vector.Capacity(), 32u);
  EXPECT_EQ(vector.Add(Element(32)), 32);
  EXPECT_EQ(vector.Capacity(), 64u);
  for (uint32_t i = 0; i < vector.Count(); ++i) EXPECT_EQ(vector.At(i), Element(i));
}

TEST(PtrVectorTest, ReserveRefusesCapacitiesNotAboveTheCountAndMayShrinkAboveIt) {
  CPtrVector vector(10);
  for (uintptr_t i = 0; i < 5; ++i) vector.Add(Element(i));
  EXPECT_EQ(vector.Reserve(3), engine_result::kCapacityTooSmall);
  // A capacity equal to the count is refused too: with five elements, 6 is the smallest accepted.
  EXPECT_EQ(vector.Reserve(5), engine_result::kCapacityTooSmall);
  EXPECT_EQ(vector.Capacity(), 10u);
  EXPECT_EQ(vector.Reserve(10), engine_result::kDone);
  EXPECT_EQ(vector.Reserve(6), engine_result::kDone);
  EXPECT_EQ(vector.Capacity(), 6u);
  EXPECT_EQ(vector.Count(), 5u);
  EXPECT_EQ(vector.At(4), Element(4));
}

TEST(PtrVectorTest, PopTakesFromTheEndAndClearKeepsOrFreesStorage) {
  CPtrVector vector;
  EXPECT_EQ(vector.Pop(), nullptr);
  vector.Add(Element(0));
  vector.Add(Element(1));
  EXPECT_EQ(vector.Pop(), Element(1));
  EXPECT_EQ(vector.Count(), 1u);

  vector.Clear(false);
  EXPECT_EQ(vector.Count(), 0u);
  EXPECT_EQ(vector.Capacity(), 32u);
  vector.Add(Element(0));
  vector.Clear(true);
  EXPECT_EQ(vector.Capacity(), 0u);
  // Indexes start again at 0, and the vector stays usable after its storage was freed.
  EXPECT_EQ(vector.Add(Element(7)), 0);
}

}  // namespace
