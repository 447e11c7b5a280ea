/*
 * Checks which samples CCueSounds hands out for a style, a breath phase and a phase length, and
 * which span it reports to go with them. The style is set first, and later requests on the same
 * object follow it. Pitch is measured on the samples themselves, and lengths are worked out from
 * the sample count.
 */
#include <gtest/gtest.h>

#include "BreathTiming.h"
#include "CueSounds.h"
#include "SoundAnalysis.h"

namespace {

TEST(CueSoundsTest, TheToneEndsWithItsPhase) {
  CCueSounds sounds;
  sounds.SetStyle(SoundStyle::kTone);
  for (const float rate : {5.0f, 7.5f, 12.0f}) {
    for (const float inhale : {20.0f, 50.0f, 66.6f}) {
      CBreathTiming timing;
      timing.SetRate(rate);
      timing.SetInhalePercent(inhale);
      timing.ComputeFrameIntervals(60);
      // A breath lasts 60000 / rate ms: at rate 5 and 20 percent that is 12000 ms, split into 2400
      // of inhale and 9600 of exhale.
      const double inhaleMs = 60000.0 / rate * inhale / 100.0;
      const double exhaleMs = 60000.0 / rate - inhaleMs;
      const Samples in = sounds.SoundFor(CueKind::kInhale, static_cast<uint32_t>(timing.InhaleMs()));
      const Samples out = sounds.SoundFor(CueKind::kExhale, static_cast<uint32_t>(timing.ExhaleMs()));
      // The 10 ms of tolerance leave room for the timing's own phase lengths to differ slightly
      // from the exact split.
      EXPECT_NEAR(static_cast<double>(in.size()) * 1000.0 / kSampleRate, inhaleMs, 10.0)
          << rate << " " << inhale;
      EXPECT_NEAR(static_cast<double>(out.size()) * 1000.0 / kSampleRate, exhaleMs, 10.0)
          << rate << " " << inhale;
    }
  }
}

TEST(CueSoundsTest, EachStyleSoundsTheInhaleAboveTheExhale) {
  CCueSounds sounds;
  sounds.SetStyle(SoundStyle::kBells);
  const Samples bellIn = sounds.SoundFor(CueKind::kInhale, 3000);
  const Samples bellOut = sounds.SoundFor(CueKind::kExhale, 3000);
  // A bell holds its pitch, so the strongest frequency of its first 300 ms will do. The tone
  // glides, so it is judged by its zero crossings over the whole length.
  EXPECT_GT(sound_analysis::DominantHz(bellIn, 0, SamplesIn(300), kSampleRate),
            sound_analysis::DominantHz(bellOut, 0, SamplesIn(300), kSampleRate));
  sounds.SetStyle(SoundStyle::kTone);
  const Samples toneIn = sounds.SoundFor(CueKind::kInhale, 3000);
  const Samples toneOut = sounds.SoundFor(CueKind::kExhale, 3000);
  EXPECT_GT(sound_analysis::ZeroCrossingHz(toneIn, 0, toneIn.size(), kSampleRate),
            sound_analysis::ZeroCrossingHz(toneOut, 0, toneOut.size(), kSampleRate));
}

TEST(CueSoundsTest, OwnSoundsPlayAsGivenAndAMissingOneAsTheBell) {
  CCueSounds sounds;
  sounds.SetStyle(SoundStyle::kOwn);
  const Samples mine(500, 0.25f);
  // Only the inhale gets a sound; the exhale has to fall back to the bell.
  sounds.SetOwnSounds(mine, std::nullopt);
  EXPECT_EQ(sounds.SoundFor(CueKind::kInhale, 3000), mine);
  const Samples fallback = sounds.SoundFor(CueKind::kExhale, 3000);
  sounds.SetStyle(SoundStyle::kBells);
  EXPECT_EQ(fallback, sounds.SoundFor(CueKind::kExhale, 3000));
}

TEST(CueSoundsTest, OffIsSilentAndOnlyTheToneFillsItsPhase) {
  CCueSounds sounds;
  // No style has been set yet, so this also pins that a new object starts silent.
  EXPECT_TRUE(sounds.SoundFor(CueKind::kInhale, 3000).empty());
  EXPECT_EQ(sounds.Span(), CueSpan::kPhaseStart);
  sounds.SetStyle(SoundStyle::kTone);
  EXPECT_EQ(sounds.Span(), CueSpan::kWholePhase);
  sounds.SetStyle(SoundStyle::kOwn);
  EXPECT_EQ(sounds.Span(), CueSpan::kPhaseStart);
}

}  // namespace
