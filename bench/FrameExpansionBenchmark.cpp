// Expanding one frame into the frame buffer against a plain memcpy of the
// same number of output bytes: the expansion should come close to memcpy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "FrameEncoder.h"
#include "FrameExpansion.h"

namespace {
constexpr uint32_t kSide = 400;
constexpr size_t kPixels = size_t{kSide} * kSide;
constexpr size_t kBytes = kPixels * 4;

// A frame whose rows carry a shape of the given width, centred, with varying
// colour so that no two literal pixels are alike.
std::vector<unsigned char> FramePayload(uint32_t shapeWidth) {
  std::vector<uint32_t> pixels(kPixels, 0);
  const uint32_t left = (kSide - shapeWidth) / 2;
  for (uint32_t y = 0; y < kSide; ++y)
    for (uint32_t x = left; x < left + shapeWidth; ++x)
      pixels[size_t{y} * kSide + x] = PremultipliedPixel(uint8_t(x), uint8_t(y), 200, 255);
  return EncodeFrame(pixels.data(), pixels.size());
}

void Expand(benchmark::State& state, uint32_t shapeWidth) {
  std::vector<unsigned char> payload = FramePayload(shapeWidth);
  const auto payloadSize = static_cast<uint32_t>(payload.size());
  const AnimFrame frame{payload.data(), payloadSize, payloadSize};
  std::vector<uint32_t> buffer(kPixels);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExpandFrame(frame, buffer.data(), buffer.size()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
  state.counters["payload_bytes"] = static_cast<double>(payload.size());
}

void BM_MemcpyFrameBytes(benchmark::State& state) {
  std::vector<uint32_t> source(kPixels, 0x80808080);
  std::vector<uint32_t> buffer(kPixels);
  for (auto _ : state) {
    std::memcpy(buffer.data(), source.data(), kBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}

void BM_ExpandMostlyLiteralFrame(benchmark::State& state) { Expand(state, 360); }
void BM_ExpandMostlyTransparentFrame(benchmark::State& state) { Expand(state, 40); }
}  // namespace

BENCHMARK(BM_MemcpyFrameBytes);
BENCHMARK(BM_ExpandMostlyLiteralFrame);
BENCHMARK(BM_ExpandMostlyTransparentFrame);

BENCHMARK_MAIN();
