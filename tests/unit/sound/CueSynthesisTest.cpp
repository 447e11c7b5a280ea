/*
 * Measures the synthesised bells and glides, and the edge fade, by analysing their samples instead
 * of comparing them with stored ones. Pitch is taken as the dominant frequency for bells and from
 * zero crossings for glides. Clicks are looked for as large steps between neighbouring samples, in
 * a parameterised test that the cues share. The fade is also tried on a square wave, which has
 * hard jumps of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "CueSounds.h"
#include "CueSynthesis.h"
#include "SoundAnalysis.h"

namespace {

using sound_analysis::DominantHz;
using sound_analysis::LargestStep;
using sound_analysis::ZeroCrossingHz;

// The sample rate as a double, the form in which it goes to the analysis functions here.
constexpr double kRate = kSampleRate;

TEST(BellTest, RingsAtItsFundamentalAndTheInhaleAboveTheExhale) {
  const Samples inhale = SynthesiseBell(kInhaleBellHz);
  const Samples exhale = SynthesiseBell(kExhaleBellHz);
  const double inhaleHz = DominantHz(inhale, 0, SamplesIn(300), kRate);
  const double exhaleHz = DominantHz(exhale, 0, SamplesIn(300), kRate);
  EXPECT_NEAR(inhaleHz, kInhaleBellHz, 4.0);
  EXPECT_NEAR(exhaleHz, kExhaleBellHz, 4.0);
  // The factor asks for a clearly audible interval between the bells, beyond what the 4 Hz
  // tolerances could produce.
  EXPECT_GT(inhaleHz, exhaleHz * 1.3);
}

TEST(BellTest, DecaysToSilence) {
  const Samples bell = SynthesiseBell(kInhaleBellHz);
  const float early = sound_analysis::Peak(bell, 0, SamplesIn(100));
  // The last 200 ms are compared with the first 100, so the bound is relative to the bell's own
  // loudness: an early peak of 0.4 allows less than 0.05 at the end.
  const float late = sound_analysis::Peak(bell, bell.size() - SamplesIn(200), bell.size());
  EXPECT_GT(early, 0.3f);
  EXPECT_LT(late, early / 8.0f);
}

TEST(GlideTest, RisesAndFallsBetweenItsPitches) {
  const Samples inhale = SynthesiseGlide(kInhaleToneFromHz, kInhaleToneToHz, 4000);
  const Samples exhale = SynthesiseGlide(kExhaleToneFromHz, kExhaleToneToHz, 4000);
  // A tenth of 4000 ms is 400 ms. The pitch moves on within that window, so its average lies a
  // little inside the end pitch, which the 15 Hz of tolerance absorb.
  const std::size_t tenth = inhale.size() / 10;
  EXPECT_NEAR(ZeroCrossingHz(inhale, 0, tenth, kRate), kInhaleToneFromHz, 15.0);
  EXPECT_NEAR(ZeroCrossingHz(inhale, inhale.size() - tenth, inhale.size(), kRate), kInhaleToneToHz, 15.0);
  EXPECT_NEAR(ZeroCrossingHz(exhale, 0, tenth, kRate), kExhaleToneFromHz, 15.0);
  EXPECT_NEAR(ZeroCrossingHz(exhale, exhale.size() - tenth, exhale.size(), kRate), kExhaleToneToHz, 15.0);
  // Taken whole, the inhale sounds above the exhale.
  EXPECT_GT(ZeroCrossingHz(inhale, 0, inhale.size(), kRate),
            ZeroCrossingHz(exhale, 0, exhale.size(), kRate) * 1.2);
}

TEST(GlideTest, LastsExactlyItsLength) {
  // The odd lengths show that the sample count follows SamplesIn exactly, with no rounding to
  // whole waves or blocks.
  for (const uint32_t lengthMs : {10u, 1999u, 3000u, 7333u}) {
    const Samples glide = SynthesiseGlide(kInhaleToneFromHz, kInhaleToneToHz, lengthMs);
    EXPECT_EQ(glide.size(), SamplesIn(lengthMs)) << lengthMs;
  }
  EXPECT_TRUE(SynthesiseGlide(kInhaleToneFromHz, kInhaleToneToHz, 0).empty());
}

struct EdgeCase {
  std::string name;
  Samples sound;
};

// Prints the name in place of thousands of samples when a case fails.
void PrintTo(const EdgeCase& edgeCase, std::ostream* out) { *out << edgeCase.name; }

class CueEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

// A click is a jump the waveform itself never makes: the cues start and end
// at silence, and their first and last milliseconds move by very little.
TEST_P(CueEdgeTest, StartsAndEndsWithoutAClick) {
  const Samples& sound = GetParam().sound;
  // An assertion, because front and back need a sound that is not empty; the length also keeps the
  // two 2 ms edge windows apart.
  ASSERT_GT(sound.size(), SamplesIn(20));
  const std::size_t edge = SamplesIn(2);
  EXPECT_LT(std::abs(sound.front()), 1e-3f);
  EXPECT_LT(std::abs(sound.back()), 1e-3f);
  EXPECT_LT(LargestStep(sound, 0, edge), 0.03f);
  EXPECT_LT(LargestStep(sound, sound.size() - edge, sound.size()), 0.03f);
  // Nor anywhere in between: no step above what a full-scale sine of the
  // highest partial would make.
  EXPECT_LT(LargestStep(sound, 0, sound.size()), 0.3f);
}

Samples FadedSquare() {
  // The harshest own sound there is: full-scale square waves to its edges.
  Samples square(SamplesIn(500));
  // The sign flips every 20 samples: sample 19 is 0.9 and sample 20 is -0.9, a jump of 1.8. Such a
  // sound could not pass the 0.3 limit of CueEdgeTest, so it has a test of its own.
  for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 20) % 2 == 0 ? 0.9f : -0.9f;
  FadeEdges(square, 5);
  return square;
}

// The names become part of the test names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    EveryCue, CueEdgeTest,
    ::testing::Values(EdgeCase{"InhaleBell", SynthesiseBell(kInhaleBellHz)},
                      EdgeCase{"ExhaleBell", SynthesiseBell(kExhaleBellHz)},
                      EdgeCase{"InhaleTone", SynthesiseGlide(kInhaleToneFromHz, kInhaleToneToHz, 3000)},
                      EdgeCase{"ExhaleTone", SynthesiseGlide(kExhaleToneFromHz, kExhaleToneToHz, 2999)},
                      EdgeCase{"ShortTone", SynthesiseGlide(kInhaleToneFromHz, kInhaleToneToHz, 50)}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

TEST(FadeEdgesTest, SilencesTheEdgesOfAnySound) {
  const Samples square = FadedSquare();
  // The first sample must be exactly zero, while the last need only come close to it.
  EXPECT_EQ(square.front(), 0.0f);
  EXPECT_LT(std::abs(square.back()), 1e-3f);
  // The middle is left as it was.
  EXPECT_EQ(square[square.size() / 2], square.size() / 2 / 20 % 2 == 0 ? 0.9f : -0.9f);
}

}  // namespace
