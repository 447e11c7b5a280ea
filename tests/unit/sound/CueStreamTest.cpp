#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "CueStream.h"
#include "CueSynthesis.h"
#include "SoundAnalysis.h"

namespace {

constexpr double kLevel = 8000.0;
// The device takes the stream in blocks of this many samples.
constexpr std::size_t kBlock = 220;

// A sine at its level with faded edges, as every cue is made.
std::vector<int16_t> Tone(double hz, uint32_t lengthMs) {
  Samples sine(SamplesIn(lengthMs));
  for (std::size_t i = 0; i < sine.size(); ++i)
    sine[i] =
        static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kSampleRate));
  FadeEdges(sine, 10);
  std::vector<int16_t> pcm(sine.size());
  for (std::size_t i = 0; i < sine.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(sine[i] * kLevel));
  return pcm;
}

// What the stream hands the device over lengthMs, in blocks, as floats of
// the level.
void RenderFor(CCueStream& stream, uint32_t lengthMs, std::vector<float>& out) {
  std::vector<int16_t> block(kBlock);
  for (std::size_t done = 0; done < SamplesIn(lengthMs); done += kBlock) {
    stream.Render(block.data(), block.size());
    for (const int16_t sample : block) out.push_back(static_cast<float>(sample / kLevel));
  }
}

struct Journey {
  std::string name;
  // What happens to the stream 100 ms into a sounding 3 s tone.
  std::function<void(CCueStream&)> then;
  // Whether anything sounds 50 ms later.
  bool soundsAfter;
};

void PrintTo(const Journey& journey, std::ostream* out) { *out << journey.name; }

class CueStreamTest : public ::testing::TestWithParam<Journey> {};

// A tone recorded at a sixteenth of full scale, and the stop or the cue that
// follows it, stay free of any jump the tone itself would not make. The tone
// fills a phase that ends long after, whose fade a stop does not wait for.
TEST_P(CueStreamTest, NeverClicks) {
  CCueStream stream;
  std::vector<float> out;
  RenderFor(stream, 20, out);
  stream.Play(Tone(523.0, 3000), stream.Rendered(), 2000);
  RenderFor(stream, 100, out);
  const std::size_t change = out.size();
  GetParam().then(stream);
  RenderFor(stream, 200, out);
  EXPECT_LT(sound_analysis::WorstThirdDifference(out, 0, out.size()), 0.015f);
  // The fade of a stop is over within its length.
  const float later = sound_analysis::Peak(out, change + SamplesIn(kStopFadeMs), change + SamplesIn(50));
  if (GetParam().soundsAfter)
    EXPECT_GT(later, 0.5f);
  else
    EXPECT_EQ(later, 0.0f);
  EXPECT_EQ(stream.Sounding(), GetParam().soundsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryChange, CueStreamTest,
    ::testing::Values(Journey{"AStop", [](CCueStream& stream) { stream.Stop(); }, false},
                      Journey{"TwoStops", [](CCueStream& stream) { stream.Stop(), stream.Stop(); }, false},
                      Journey{"TheNextCue",
                              [](CCueStream& stream) { stream.Play(Tone(392.0, 1000), stream.Rendered()); },
                              true},
                      Journey{"ACueThenAStop",
                              [](CCueStream& stream) {
                                stream.Play(Tone(392.0, 1000), stream.Rendered());
                                stream.Stop();
                              },
                              false}),
    [](const ::testing::TestParamInfo<Journey>& info) { return info.param.name; });

TEST(CueStreamOrderTest, ACueStartsAtOnceWhenNothingSoundsAndFollowsTheFadeOfOneThatDoes) {
  CCueStream stream;
  EXPECT_FALSE(stream.Sounding());
  const std::vector<int16_t> first = Tone(523.0, 100);
  const std::vector<int16_t> second = Tone(392.0, 100);
  stream.Play(first, stream.Rendered());
  std::vector<int16_t> out(first.size() / 2);
  stream.Render(out.data(), out.size());
  EXPECT_EQ(out,
            std::vector<int16_t>(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(out.size())));
  stream.Play(second, stream.Rendered());
  std::vector<int16_t> rest(SamplesIn(kStopFadeMs) + second.size());
  stream.Render(rest.data(), rest.size());
  // The first fades out over a stop's fade, and the second follows whole.
  EXPECT_EQ(
      std::vector<int16_t>(rest.begin() + static_cast<std::ptrdiff_t>(SamplesIn(kStopFadeMs)), rest.end()),
      second);
  EXPECT_FALSE(stream.Sounding());
  stream.Render(out.data(), out.size());
  EXPECT_EQ(out, std::vector<int16_t>(out.size(), 0));
}

struct HeldAhead {
  std::string name;
  // What the stream has handed out before the cue comes, and how much of
  // that the device has not played yet.
  std::function<void(CCueStream&)> before;
  uint32_t unplayedMs;
  bool takenBack;
  // Whether the next samples the stream hands out are the cue's first.
  bool startsNext;
};

void PrintTo(const HeldAhead& held, std::ostream* out) { *out << held.name; }

class CueStreamTakeBackTest : public ::testing::TestWithParam<HeldAhead> {};

// The device holds what the stream handed out ahead of what it plays: a cue
// starts where the device plays now only when all it holds is silence.
TEST_P(CueStreamTakeBackTest, ACueStartsWhereTheDevicePlaysOnlyOverSilence) {
  CCueStream stream;
  GetParam().before(stream);
  const uint64_t rendered = stream.Rendered();
  const uint64_t played = rendered - SamplesIn(GetParam().unplayedMs);
  const std::vector<int16_t> cue = Tone(392.0, 200);
  EXPECT_EQ(stream.Play(cue, played), GetParam().takenBack);
  EXPECT_EQ(stream.Rendered(), GetParam().takenBack ? played : rendered);
  std::vector<int16_t> next(SamplesIn(50));
  stream.Render(next.data(), next.size());
  const std::vector<int16_t> cueStart(cue.begin(), cue.begin() + static_cast<std::ptrdiff_t>(next.size()));
  EXPECT_EQ(next == cueStart, GetParam().startsNext);
}

INSTANTIATE_TEST_SUITE_P(WhatTheDeviceHolds, CueStreamTakeBackTest,
                         ::testing::Values(HeldAhead{"SilenceOnly",
                                                     [](CCueStream& stream) {
                                                       std::vector<float> out;
                                                       RenderFor(stream, 120, out);
                                                     },
                                                     100, true, true},
                                           HeldAhead{"NothingUnplayed",
                                                     [](CCueStream& stream) {
                                                       std::vector<float> out;
                                                       RenderFor(stream, 120, out);
                                                     },
                                                     0, false, true},
                                           HeldAhead{"SilenceAfterACueThatHasPlayed",
                                                     [](CCueStream& stream) {
                                                       stream.Play(Tone(523.0, 100), stream.Rendered());
                                                       std::vector<float> out;
                                                       RenderFor(stream, 240, out);
                                                     },
                                                     100, true, true},
                                           HeldAhead{"TheEndOfACueNotYetPlayed",
                                                     [](CCueStream& stream) {
                                                       stream.Play(Tone(523.0, 100), stream.Rendered());
                                                       std::vector<float> out;
                                                       RenderFor(stream, 200, out);
                                                     },
                                                     150, false, true},
                                           HeldAhead{"ACueThatGoesOn",
                                                     [](CCueStream& stream) {
                                                       stream.Play(Tone(523.0, 1000), stream.Rendered());
                                                       std::vector<float> out;
                                                       RenderFor(stream, 120, out);
                                                     },
                                                     0, false, false}),
                         [](const ::testing::TestParamInfo<HeldAhead>& info) { return info.param.name; });

// A tone fills its phase but is silent a turn's gap before it ends, so that
// the next phase's cue starts where the device plays, without a click.
TEST(CueStreamTurnTest, AToneThatFillsItsPhaseLeavesItsTurnToTheNextCue) {
  CCueStream stream;
  std::vector<float> out;
  stream.Play(Tone(523.0, 1500), stream.Rendered(), 1000);
  RenderFor(stream, 1100, out);
  EXPECT_GT(sound_analysis::Peak(out, SamplesIn(900), SamplesIn(1000 - kTurnGapMs - kStopFadeMs)), 0.5f);
  EXPECT_EQ(sound_analysis::Peak(out, SamplesIn(1000 - kTurnGapMs), out.size()), 0.0f);
  EXPECT_LT(sound_analysis::WorstThirdDifference(out, 0, out.size()), 0.015f);
  EXPECT_TRUE(stream.Play(Tone(392.0, 500), SamplesIn(1000)));
  EXPECT_EQ(stream.Rendered(), SamplesIn(1000));
}

}  // namespace
