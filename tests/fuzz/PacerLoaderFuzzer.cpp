// Feeds arbitrary bytes to the pacer reader twice: from memory, and as a file
// on disk through the engine's own file stream with the engine's recycling on,
// as the program loads a pacer. Each time it draws the frames in the order the
// pacer window does, several turns over.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "EngineUtil.h"
#include "MemoryStream.h"
#include "PacerAnimation.h"

namespace {
constexpr uint64_t kMostDraws = 256;
// Draws of a large frame buffer each touch all of it; past this many bytes
// in all, a run only grows slower, not more searching.
constexpr uint64_t kDrawnBytesBudget = uint64_t{512} << 20;

void DrawSeveralTurns(CPacerAnimation& pacer) {
  if (!pacer.AllocateFrameBuffer()) return;
  const uint64_t bufferBytes = std::max<uint64_t>(pacer.FrameBufferBytes(), 1);
  // Two full turns forward and back, and a step past the end.
  const uint64_t wanted = 4 * uint64_t{pacer.FrameCount()} + 1;
  const uint64_t draws =
      std::min({wanted, kMostDraws, std::max<uint64_t>(kDrawnBytesBudget / bufferBytes, 2)});
  for (uint64_t i = 0; i < draws; ++i) (void)pacer.ExpandNextFrame();
}

// One file in memory for the whole run, rewritten for every input; its
// /proc path opens like any file.
class InputFile {
 public:
  InputFile()
      : descriptor_(memfd_create("pacer", 0)), path_("/proc/self/fd/" + std::to_string(descriptor_)) {}
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() { close(descriptor_); }

  bool Hold(const uint8_t* data, size_t size) {
    return descriptor_ >= 0 && ftruncate(descriptor_, 0) == 0 &&
           pwrite(descriptor_, data, size, 0) == static_cast<ssize_t>(size);
  }
  const char* Path() const { return path_.c_str(); }

 private:
  int descriptor_;
  std::string path_;
};

void ReadFromMemory(const uint8_t* data, size_t size) {
  MemoryStream stream(std::vector<unsigned char>(data, data + size));
  CPacerAnimation pacer;
  if (pacer.ReadFrames(stream) == engine_result::kDone) DrawSeveralTurns(pacer);
}

void LoadFromDiskWithRecycling(const uint8_t* data, size_t size) {
  static InputFile file;
  if (!file.Hold(data, size) || EngineStartup() != engine_result::kDone) __builtin_trap();
  {
    CPacerAnimation pacer;
    if (pacer.LoadFrames(file.Path()) == engine_result::kDone) DrawSeveralTurns(pacer);
  }
  EngineShutdown();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadFromMemory(data, size);
  LoadFromDiskWithRecycling(data, size);
  return 0;
}
