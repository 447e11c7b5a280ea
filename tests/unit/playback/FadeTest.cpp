/*
 * Runs fades to their end and checks the number of presents and their alpha values. A CFade
 * remembers how visible it is, so In and Out start from the level reached and Rest sets that level
 * at once.
 */
#include "Fade.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every alpha a fade presents until it ends.
std::vector<int> Presents(CFade& fade, uint8_t fullAlpha) {
  // Stops at the step marked last, or at once when no fade is running.
  std::vector<int> alphas;
  while (const std::optional<CFade::Step> step = fade.Next(fullAlpha)) {
    alphas.push_back(step->alpha);
    if (step->last) break;
  }
  return alphas;
}

TEST(FadeTest, OutTakesFifteenPresentsDownToNothingAndInEightUpToTheOpacity) {
  CFade fade;
  fade.Out();
  const std::vector<int> out = Presents(fade, 255);
  ASSERT_EQ(out.size(), 15u);
  // One step of fifteen down: 255 x 14 / 15 is 238.
  EXPECT_EQ(out.front(), 238);
  EXPECT_EQ(out.back(), 0);
  EXPECT_FALSE(fade.Running());
  EXPECT_FALSE(fade.Next(255).has_value()) << "a fade that ended presents nothing";
  fade.In();
  const std::vector<int> in = Presents(fade, 128);
  ASSERT_EQ(in.size(), 8u);
  EXPECT_EQ(in.front(), 16);
  EXPECT_EQ(in.back(), 128);
  for (std::size_t i = 1; i < in.size(); ++i) EXPECT_GT(in[i], in[i - 1]);
}

TEST(FadeTest, AResumeHalfWayOutFadesInFromWhereTheFadeGotTo) {
  CFade fade;
  fade.Out();
  for (int step = 0; step < 6; ++step) ASSERT_TRUE(fade.Next(255).has_value());
  fade.In();
  const std::vector<int> in = Presents(fade, 255);
  // Nine fifteenths of 255 is 153; a start from nothing would give about 31.
  EXPECT_GT(in.front(), 150) << "from 9 fifteenths up, not from nothing";
  EXPECT_LT(in.size(), 8u);
  EXPECT_EQ(in.back(), 255);
}

TEST(FadeTest, ARestSetsTheLevelWithoutPresents) {
  CFade fade;
  fade.Out();
  // True rests hidden, false rests shown.
  fade.Rest(true);
  EXPECT_FALSE(fade.Running());
  EXPECT_FALSE(fade.Next(255).has_value());
  fade.In();
  EXPECT_EQ(Presents(fade, 255).size(), 8u) << "from hidden";
  fade.Rest(false);
  fade.Out();
  EXPECT_EQ(Presents(fade, 255).size(), 15u) << "from shown";
}

}  // namespace
