#include "WavReader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "CueSynthesis.h"

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// The extensible format's sub-format for integer PCM, after its first two
// bytes (which repeat the format tag).
constexpr uint8_t kPcmSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr std::size_t kPlainFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
constexpr uint16_t kMostChannels = 8;
constexpr uint32_t kSlowestRate = 4000;
constexpr uint32_t kFastestRate = 192000;
constexpr uint32_t kEdgeFadeMs = 5;
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
// Real files have a handful of chunks before their samples; a file of
// thousands is not walked a read at a time.
constexpr int kMostChunks = 1024;
// The samples are read and converted this many bytes at a time.
constexpr std::size_t kBlockBytes = 64 * 1024;

uint16_t Read16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
uint32_t Read32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

struct Format {
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bytesPerSample = 0;
};

std::optional<Format> ReadFormat(const uint8_t* chunk, std::size_t size) {
  if (size < kPlainFormatSize) return std::nullopt;
  const uint16_t tag = Read16(chunk);
  if (tag == kFormatExtensible) {
    if (size < kExtensibleFormatSize || Read16(chunk + 24) != kFormatPcm ||
        std::memcmp(chunk + 26, kPcmSubFormatTail, sizeof kPcmSubFormatTail) != 0)
      return std::nullopt;
  } else if (tag != kFormatPcm) {
    return std::nullopt;
  }
  Format format;
  format.channels = Read16(chunk + 2);
  format.rate = Read32(chunk + 4);
  const uint16_t blockAlign = Read16(chunk + 12);
  const uint16_t bits = Read16(chunk + 14);
  if (format.channels == 0 || format.channels > kMostChannels) return std::nullopt;
  if (format.rate < kSlowestRate || format.rate > kFastestRate) return std::nullopt;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
  format.bytesPerSample = static_cast<uint16_t>(bits / 8);
  if (blockAlign != format.channels * format.bytesPerSample) return std::nullopt;
  return format;
}

// One sample from -1 to 1; 8-bit samples are unsigned, the others signed.
float SampleAt(const uint8_t* at, uint16_t bytesPerSample) {
  switch (bytesPerSample) {
    case 1:
      return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
    case 2:
      return static_cast<float>(static_cast<int16_t>(Read16(at))) / 32768.0f;
    case 3: {
      // Shifted into the top of a 32-bit word, so that its sign is the word's.
      const uint32_t raw = static_cast<uint32_t>(at[0]) << 8 | static_cast<uint32_t>(at[1]) << 16 |
                           static_cast<uint32_t>(at[2]) << 24;
      return static_cast<float>(static_cast<int32_t>(raw)) / 2147483648.0f;
    }
    default:
      return static_cast<float>(static_cast<int32_t>(Read32(at))) / 2147483648.0f;
  }
}

// Mono at the file's rate: the channels of each frame averaged, appended.
void AppendMono(const uint8_t* data, std::size_t frames, const Format& format, Samples& mono) {
  const std::size_t frameBytes = std::size_t{format.channels} * format.bytesPerSample;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    float sum = 0.0f;
    for (uint16_t channel = 0; channel < format.channels; ++channel) {
      sum += SampleAt(data + frame * frameBytes + std::size_t{channel} * format.bytesPerSample,
                      format.bytesPerSample);
    }
    mono.push_back(sum / static_cast<float>(format.channels));
  }
}

// Up to `frames` frames from `offset` on, as mono at the file's rate: as far
// as the bytes go.
Samples MonoFrames(const CWavSource& source, uint64_t offset, std::size_t frames, const Format& format) {
  const std::size_t frameBytes = std::size_t{format.channels} * format.bytesPerSample;
  const std::size_t framesPerBlock = std::max<std::size_t>(1, kBlockBytes / frameBytes);
  std::vector<uint8_t> block(framesPerBlock * frameBytes);
  Samples mono;
  mono.reserve(frames);
  while (mono.size() < frames) {
    const std::size_t wanted = std::min(framesPerBlock, frames - mono.size());
    const std::size_t read = source.ReadAt(offset, block.data(), wanted * frameBytes);
    AppendMono(block.data(), read / frameBytes, format, mono);
    if (read < wanted * frameBytes) break;
    offset += read;
  }
  return mono;
}

// Linear interpolation to kSampleRate, at most `longest` samples.
Samples Resampled(const Samples& source, uint32_t sourceRate, std::size_t longest) {
  if (sourceRate == kSampleRate)
    return Samples(source.begin(), source.begin() + std::min(source.size(), longest));
  const double step = static_cast<double>(sourceRate) / kSampleRate;
  const auto count =
      std::min(longest, static_cast<std::size_t>(static_cast<double>(source.size() - 1) / step) + 1);
  Samples result(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double position = static_cast<double>(i) * step;
    const auto index = static_cast<std::size_t>(position);
    const double fraction = position - static_cast<double>(index);
    const float next = index + 1 < source.size() ? source[index + 1] : source[index];
    result[i] = static_cast<float>(source[index] * (1.0 - fraction) + next * fraction);
  }
  return result;
}

// A file's bytes held in memory.
class CWavBytes final : public CWavSource {
 public:
  CWavBytes(const uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(bytes == nullptr ? 0 : size) {}
  uint64_t Size() const override { return size_; }
  std::size_t ReadAt(uint64_t offset, uint8_t* into, std::size_t count) const override {
    if (offset >= size_) return 0;
    const std::size_t taken = std::min<std::size_t>(count, size_ - static_cast<std::size_t>(offset));
    std::memcpy(into, bytes_ + offset, taken);
    return taken;
  }

 private:
  const uint8_t* bytes_;
  std::size_t size_;
};

}  // namespace

std::optional<Samples> ReadPcmWav(const CWavSource& source) {
  const uint64_t size = source.Size();
  uint8_t header[kHeaderSize];
  if (size < kHeaderSize || source.ReadAt(0, header, kHeaderSize) != kHeaderSize) return std::nullopt;
  if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return std::nullopt;
  std::optional<Format> format;
  uint64_t offset = kHeaderSize;
  // Chunks follow one another, each padded to an even length; a size that
  // runs past the end is taken as far as the bytes go, as a truncated copy
  // of a file often ends.
  for (int chunk = 0; chunk < kMostChunks && size - offset >= kChunkHeaderSize; ++chunk) {
    uint8_t chunkHeader[kChunkHeaderSize];
    if (source.ReadAt(offset, chunkHeader, kChunkHeaderSize) != kChunkHeaderSize) return std::nullopt;
    const uint64_t bodyOffset = offset + kChunkHeaderSize;
    const uint64_t chunkSize = std::min<uint64_t>(Read32(chunkHeader + 4), size - bodyOffset);
    if (std::memcmp(chunkHeader, "fmt ", 4) == 0) {
      // Only the fields read are read; a longer chunk's extra bytes are
      // nobody's.
      uint8_t body[kExtensibleFormatSize] = {};
      const std::size_t wanted = static_cast<std::size_t>(std::min<uint64_t>(chunkSize, sizeof body));
      format = ReadFormat(body, source.ReadAt(bodyOffset, body, wanted));
      if (!format) return std::nullopt;
    } else if (std::memcmp(chunkHeader, "data", 4) == 0) {
      // The format comes before the samples in every file that plays.
      if (!format) return std::nullopt;
      const uint64_t frames = chunkSize / (uint64_t{format->channels} * format->bytesPerSample);
      if (frames == 0) return std::nullopt;
      // No more of a long file is read than is kept.
      const uint64_t longestSource = uint64_t{kLongestOwnSoundMs} * format->rate / 1000 + 1;
      const Samples mono =
          MonoFrames(source, bodyOffset, static_cast<std::size_t>(std::min(frames, longestSource)), *format);
      if (mono.empty()) return std::nullopt;
      Samples sound = Resampled(mono, format->rate, SamplesIn(kLongestOwnSoundMs));
      FadeEdges(sound, kEdgeFadeMs);
      return sound;
    }
    offset = bodyOffset + chunkSize + (chunkSize & 1);
    if (offset > size) break;
  }
  return std::nullopt;
}

std::optional<Samples> ReadPcmWav(const uint8_t* bytes, std::size_t size) {
  return ReadPcmWav(CWavBytes(bytes, size));
}
