#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "BreathTiming.h"
#include "CueSounds.h"
#include "Loudness.h"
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

// A sine of the level for lengthMs, then silence for as long again.
Samples SineThenSilence(float level, uint32_t lengthMs) {
  Samples sound(SamplesIn(2 * lengthMs), 0.0f);
  for (std::size_t i = 0; i < SamplesIn(lengthMs); ++i)
    sound[i] = level * static_cast<float>(
                           std::sin(2.0 * std::numbers::pi * 500.0 * static_cast<double>(i) / kSampleRate));
  return sound;
}

TEST(CueSoundsTest, OwnSoundsPlayInTheirOwnShapeAndAMissingOneAsTheBell) {
  CCueSounds sounds;
  sounds.SetStyle(SoundStyle::kOwn);
  const Samples mine = SineThenSilence(0.05f, 400);
  sounds.SetOwnSounds(mine, std::nullopt);
  const Samples played = sounds.SoundFor(CueKind::kInhale, 3000);
  ASSERT_EQ(played.size(), mine.size());
  // Louder, faded at its edges, the same sound in between.
  const std::size_t middle = SamplesIn(100) + 7;
  EXPECT_NEAR(played[middle] / mine[middle], played[middle + 3] / mine[middle + 3], 1e-3);
  EXPECT_GT(played[middle] / mine[middle], 1.0f);
  EXPECT_EQ(played.front(), 0.0f);
  const Samples fallback = sounds.SoundFor(CueKind::kExhale, 3000);
  sounds.SetStyle(SoundStyle::kBells);
  EXPECT_EQ(fallback, sounds.SoundFor(CueKind::kExhale, 3000));
}

// The loudness of a cue while it sounds, in decibels against kCueRms.
double DbFromCueRms(const Samples& sound) { return 20.0 * std::log10(SoundingRms(sound) / kCueRms); }

TEST(CueSoundsTest, EveryStyleSoundsAsLoudAsTheOthersAndTheMostPeakedNearlyFillsTheTopVolume) {
  CCueSounds sounds;
  sounds.SetStyle(SoundStyle::kBells);
  const Samples bells[] = {sounds.SoundFor(CueKind::kInhale, 3000), sounds.SoundFor(CueKind::kExhale, 3000)};
  for (const Samples& bell : bells) {
    EXPECT_NEAR(DbFromCueRms(bell), 0.0, 0.1);
    // The bell's strike is the highest peak of any cue made here: at the top
    // volume it comes near full scale and stays below it.
    EXPECT_GT(sound_analysis::Peak(bell, 0, bell.size()), 0.85f);
    EXPECT_LE(sound_analysis::Peak(bell, 0, bell.size()), kCuePeakLimit);
  }
  sounds.SetStyle(SoundStyle::kTone);
  for (const uint32_t phaseMs : {400u, 2500u, 7000u}) {
    EXPECT_NEAR(DbFromCueRms(sounds.SoundFor(CueKind::kInhale, phaseMs)), 0.0, 0.1) << phaseMs;
    EXPECT_NEAR(DbFromCueRms(sounds.SoundFor(CueKind::kExhale, phaseMs)), 0.0, 0.1) << phaseMs;
  }
  sounds.SetStyle(SoundStyle::kOwn);
  // A quiet sound with silence after it, and a loud one: both as loud as the
  // rest, the silence not counted.
  sounds.SetOwnSounds(SineThenSilence(0.02f, 400), SineThenSilence(0.9f, 400));
  EXPECT_NEAR(DbFromCueRms(sounds.SoundFor(CueKind::kInhale, 3000)), 0.0, 0.1);
  EXPECT_NEAR(DbFromCueRms(sounds.SoundFor(CueKind::kExhale, 3000)), 0.0, 0.1);
  // A short loud strike with a long faint ring after it could only match
  // them by clipping: it comes as near as full scale allows.
  Samples strike = SineThenSilence(0.02f, 1000);
  for (std::size_t i = 0; i < SamplesIn(10); ++i) strike[i] *= 25.0f;
  sounds.SetOwnSounds(strike, std::nullopt);
  const Samples played = sounds.SoundFor(CueKind::kInhale, 3000);
  EXPECT_FLOAT_EQ(sound_analysis::Peak(played, 0, played.size()), static_cast<float>(kCuePeakLimit));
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
