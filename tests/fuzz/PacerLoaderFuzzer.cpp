// Feeds arbitrary bytes to the pacer reader as if they were a file, then
// draws the frames in the order the pacer window does, several turns over.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "MemoryStream.h"
#include "PacerAnimation.h"

namespace {
// Larger frames are as valid but only make each run slower: the expansion
// clips to the buffer the same way at every size.
constexpr uint64_t kLargestFrameBufferTried = 1u << 16;
constexpr uint32_t kMostDraws = 256;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryStream stream(std::vector<unsigned char>(data, data + size));
  CPacerAnimation pacer;
  if (pacer.ReadFrames(stream) != engine_result::kDone) return 0;
  const uint64_t bufferBytes = uint64_t{pacer.Width()} * pacer.Height() * 4;
  if (bufferBytes > kLargestFrameBufferTried || !pacer.AllocateFrameBuffer()) return 0;

  // Two full turns forward and back, and a step past the end.
  const uint64_t draws = std::min<uint64_t>(4 * uint64_t{pacer.FrameCount()} + 1, kMostDraws);
  for (uint64_t i = 0; i < draws; ++i) (void)pacer.ExpandNextFrame();
  return 0;
}
