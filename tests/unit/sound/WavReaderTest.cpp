#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SoundAnalysis.h"
#include "WavBytes.h"
#include "WavReader.h"

namespace {

// An empty optional means the file was refused.
std::optional<Samples> Read(const std::vector<uint8_t>& bytes) {
  return ReadPcmWav(bytes.data(), bytes.size());
}

// Long enough that the faded edges leave the middle as it was.
constexpr std::size_t kLength = 2000;

// The frame's bytes are repeated whole, so with two channels the samples stay interleaved.
std::vector<uint8_t> Repeated(const std::vector<uint8_t>& frame, std::size_t frames) {
  std::vector<uint8_t> bytes;
  for (std::size_t i = 0; i < frames; ++i) bytes.insert(bytes.end(), frame.begin(), frame.end());
  return bytes;
}

// The frame holds one sample per channel, low byte first, and expected is the value after the
// channels are mixed into one.
struct SampleCase {
  const char* name;
  WavFields fields;
  std::vector<uint8_t> frame;
  float expected;
};

void PrintTo(const SampleCase& sampleCase, std::ostream* out) { *out << sampleCase.name; }

class WavSampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(WavSampleTest, ReadsEachSampleWidthAsAFraction) {
  const SampleCase& sampleCase = GetParam();
  const std::optional<Samples> sound = Read(WavFile(sampleCase.fields, Repeated(sampleCase.frame, kLength)));
  // Stops here on a refusal, since the lines below dereference the optional.
  ASSERT_TRUE(sound);
  ASSERT_EQ(sound->size(), kLength);
  EXPECT_NEAR((*sound)[kLength / 2], sampleCase.expected, 1e-4);
  // The edges fade from silence.
  EXPECT_EQ(sound->front(), 0.0f);
}

// Eight-bit samples are unsigned around 128, so 0xC0 gives (192 - 128) / 128 = 0.5. The wider ones
// are signed: the bytes 00 C0 are -16384, and divided by 32768 that is -0.5.
INSTANTIATE_TEST_SUITE_P(
    Widths, WavSampleTest,
    ::testing::Values(SampleCase{"Unsigned8", {1, 1, 22050, 8}, {0xC0}, 0.5f},
                      SampleCase{"Signed16", {1, 1, 22050, 16}, {0x00, 0xC0}, -0.5f},
                      SampleCase{"Signed24", {1, 1, 22050, 24}, {0x00, 0x00, 0x40}, 0.5f},
                      SampleCase{"Signed32", {1, 1, 22050, 32}, {0x00, 0x00, 0x00, 0xC0}, -0.5f},
                      // Two channels are averaged: 0.5 and -0.25.
                      SampleCase{"Stereo16", {1, 2, 22050, 16}, {0x00, 0x40, 0x00, 0xE0}, 0.125f},
                      SampleCase{"Extensible16", {0xFFFE, 1, 22050, 16}, {0x00, 0x40}, 0.5f}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return info.param.name; });

TEST(WavReaderTest, ResamplesToTheCuesRateKeepingThePitch) {
  // One second of sound, so after resampling the count should be about kSampleRate, and the 500 Hz
  // must stay 500.
  std::vector<int16_t> sine(44100);
  for (std::size_t i = 0; i < sine.size(); ++i)
    sine[i] =
        static_cast<int16_t>(16000 * std::sin(2 * std::numbers::pi * 500 * static_cast<double>(i) / 44100));
  const std::optional<Samples> sound = Read(WavFile({1, 1, 44100, 16}, Pcm16Bytes(sine)));
  ASSERT_TRUE(sound);
  EXPECT_NEAR(static_cast<double>(sound->size()), kSampleRate, 2.0);
  EXPECT_NEAR(sound_analysis::ZeroCrossingHz(*sound, 0, sound->size(), kSampleRate), 500.0, 1.0);
}

TEST(WavReaderTest, SkipsOtherChunksAndTheirPadding) {
  // LIST has a body of three bytes, and its padding byte is not counted in the chunk's size. A
  // reader that skipped only three bytes would look for the next chunk one byte too early and miss
  // the format.
  const std::vector<uint8_t> bytes =
      Riff({Chunk("LIST", {'o', 'd', 'd'}), Chunk("fmt ", FormatChunk({})), Chunk("fact", {1, 2, 3, 4}),
            Chunk("data", Pcm16Bytes(std::vector<int16_t>(kLength, 8192)))});
  const std::optional<Samples> sound = Read(bytes);
  ASSERT_TRUE(sound);
  EXPECT_NEAR((*sound)[kLength / 2], 0.25f, 1e-4);
}

TEST(WavReaderTest, TakesATruncatedDataChunkAsFarAsItGoes) {
  std::vector<uint8_t> bytes = WavFile({}, Pcm16Bytes(std::vector<int16_t>(kLength, 8192)));
  // The header still promises 4000 bytes, but 2999 remain. They hold 1499 whole samples, which is
  // 2000 - 501, and the odd byte is dropped.
  bytes.resize(bytes.size() - 1001);
  const std::optional<Samples> sound = Read(bytes);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->size(), kLength - 501);
}

TEST(WavReaderTest, KeepsNoMoreThanTheLongestOwnSound) {
  // Five seconds more than the limit, at a low rate. The limit has to hold for the resampled
  // length, as the comparison with SamplesIn shows.
  const std::vector<int16_t> samples(8000 * (kLongestOwnSoundMs / 1000 + 5), 100);
  const std::optional<Samples> sound = Read(WavFile({1, 1, 8000, 16}, Pcm16Bytes(samples)));
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->size(), SamplesIn(kLongestOwnSoundMs));
}

// A file of any length that is never made: its header as given, then a
// data chunk of the given length whose 16-bit samples all hold 8192. It
// counts the bytes read from it.
class LongWavFile final : public CWavSource {
 public:
  LongWavFile(const WavFields& fields, uint64_t dataBytes)
      : header_(Riff({Chunk("fmt ", FormatChunk(fields))})), dataBytes_(dataBytes) {
    Put32(header_, 0x61746164);  // "data"
    Put32(header_, static_cast<uint32_t>(std::min<uint64_t>(dataBytes, 0xFFFFFFFF)));
  }
  uint64_t Size() const override { return header_.size() + dataBytes_; }
  std::size_t ReadAt(uint64_t offset, uint8_t* into, std::size_t count) const override {
    std::size_t read = 0;
    for (; read < count && offset + read < Size(); ++read) {
      const uint64_t at = offset + read;
      into[read] = at < header_.size() ? header_[at] : ((at - header_.size()) % 2 == 0 ? 0x00 : 0x20);
    }
    bytesRead += read;
    return read;
  }
  mutable uint64_t bytesRead = 0;

 private:
  std::vector<uint8_t> header_;
  uint64_t dataBytes_;
};

TEST(WavReaderTest, ReadsOnlyWhatPlaysFromAFileOfAnySize) {
  constexpr uint64_t kStereo16FrameBytes = 4;
  const struct {
    const char* what;
    uint64_t dataBytes;
  } cases[] = {{"seven minutes, 74 MB", uint64_t{7} * 60 * 44100 * kStereo16FrameBytes},
               {"a data size beyond what its field can say", uint64_t{6} << 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LongWavFile file({1, 2, 44100, 16}, c.dataBytes);
    const std::optional<Samples> sound = ReadPcmWav(file);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->size(), SamplesIn(kLongestOwnSoundMs));
    EXPECT_NEAR((*sound)[sound->size() / 2], 0.25f, 1e-4);
    // 20 s of the samples and the header, with at most one block of 64 KiB
    // read past them.
    EXPECT_LE(file.bytesRead, uint64_t{20} * 44100 * kStereo16FrameBytes + 44 + 65536);
  }
}

struct RefusedCase {
  const char* name;
  std::vector<uint8_t> bytes;
};

void PrintTo(const RefusedCase& refusedCase, std::ostream* out) { *out << refusedCase.name; }

class WavRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// The test asks only for an empty optional, so a case does not tell which check refused it; each
// row should therefore break one thing.
TEST_P(WavRefusedTest, RefusesWhatIsNotPlainPcm) { EXPECT_FALSE(Read(GetParam().bytes)); }

const std::vector<uint8_t> kSamples = Pcm16Bytes(std::vector<int16_t>(100, 1000));

std::vector<uint8_t> NotWave() {
  std::vector<uint8_t> bytes = WavFile({}, kSamples);
  // Byte 8 is the first letter of WAVE, after the four of RIFF and the four of the size.
  bytes[8] = 'A';
  return bytes;
}

std::vector<uint8_t> HugeDataSize() {
  // The data chunk is written by hand, because Chunk would store the true size. It claims
  // 0xFFFFFFFF bytes and has none; a 32-bit sum of offset and size would wrap round. Unlike the
  // truncated file above, it holds no frame to keep.
  std::vector<uint8_t> bytes =
      Riff({Chunk("fmt ", FormatChunk({})), {'d', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0xFF}});
  return bytes;
}

// The braces fill WavFields in order: tag, channels, rate, bits, block align, sub-format. A block
// align of 0 has the builder work it out, so WrongBlockAlign passes 3 where one 16-bit channel
// needs 2. NoWholeFrame has three bytes where a stereo frame takes four.
INSTANTIATE_TEST_SUITE_P(
    Refused, WavRefusedTest,
    ::testing::Values(
        RefusedCase{"Empty", {}},
        RefusedCase{"HeaderOnly", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        RefusedCase{"NotWave", NotWave()}, RefusedCase{"FloatSamples", WavFile({3, 1, 22050, 32}, kSamples)},
        RefusedCase{"Compressed", WavFile({2, 1, 22050, 4}, kSamples)},
        RefusedCase{"ExtensibleFloat", WavFile({0xFFFE, 1, 22050, 32, 0, 3}, kSamples)},
        RefusedCase{"NoChannels", WavFile({1, 0, 22050, 16}, kSamples)},
        RefusedCase{"NineChannels", WavFile({1, 9, 22050, 16}, kSamples)},
        RefusedCase{"RateTooLow", WavFile({1, 1, 100, 16}, kSamples)},
        RefusedCase{"RateTooHigh", WavFile({1, 1, 400000, 16}, kSamples)},
        RefusedCase{"TwelveBits", WavFile({1, 1, 22050, 12}, kSamples)},
        RefusedCase{"WrongBlockAlign", WavFile({1, 1, 22050, 16, 3}, kSamples)},
        RefusedCase{"ShortFormat", Riff({Chunk("fmt ", {1, 0, 1, 0}), Chunk("data", kSamples)})},
        RefusedCase{"DataBeforeFormat", Riff({Chunk("data", kSamples), Chunk("fmt ", FormatChunk({}))})},
        RefusedCase{"NoData", Riff({Chunk("fmt ", FormatChunk({}))})},
        RefusedCase{"NoWholeFrame", WavFile({1, 2, 22050, 16}, {1, 2, 3})},
        RefusedCase{"DataSizeBeyondTheFile", HugeDataSize()}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
