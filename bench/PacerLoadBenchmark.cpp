// Loading a pacer file of many small frame records through the disk file with
// the engine's recycling on, as the program does, and unloading it: the time
// per load and the process's peak resident memory afterwards.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "EngineUtil.h"
#include "PacerAnimation.h"

namespace {
constexpr uint32_t kFrameTag = 0x0046726D;

void PutBE32(std::vector<unsigned char>& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
}

// A 4 x 4 pacer of recordCount records, each with an empty payload (12 bytes
// a record, the smallest a record can be) or with one transparent run.
std::string WriteSmallRecordsFile(uint32_t recordCount, bool withPayload) {
  std::vector<unsigned char> bytes;
  for (uint32_t word : {0x416E696Du, 1u, 4u, 4u, recordCount}) PutBE32(bytes, word);
  for (uint32_t i = 0; i < recordCount; ++i) {
    for (uint32_t word : {kFrameTag, 1u, withPayload ? 4u : 0u}) PutBE32(bytes, word);
    if (withPayload) bytes.insert(bytes.end(), {0xF0, 0xFF, 0xFF, 0xFF});
  }
  char name[] = "/tmp/halcyra-load-bench-XXXXXX";
  const int descriptor = mkstemp(name);
  std::FILE* file = fdopen(descriptor, "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return name;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LoadSmallRecordsWithRecycling(benchmark::State& state) {
  const auto recordCount = static_cast<uint32_t>(state.range(0));
  const std::string path = WriteSmallRecordsFile(recordCount, state.range(1) != 0);
  if (EngineStartup() != engine_result::kDone) state.SkipWithError("the engine did not start");
  for (auto _ : state) {
    CPacerAnimation pacer;
    if (pacer.LoadFrames(path.c_str()) != engine_result::kDone || pacer.FrameCount() != recordCount)
      state.SkipWithError("the file did not load whole");
  }
  state.counters["recycled_blocks"] = static_cast<double>(EngineRecycledBlockCount());
  EngineShutdown();
  state.counters["peak_rss_mb"] = PeakResidentMegabytes();
  std::remove(path.c_str());
}
BENCHMARK(BM_LoadSmallRecordsWithRecycling)
    ->ArgsProduct({{20000, 200000}, {0, 1}})
    ->ArgNames({"records", "payload"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
