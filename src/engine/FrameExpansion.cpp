/*
 * Turns a frame's signed run counts into pixels while tracking two limits side by side: the size
 * the payload claims and the bytes its block holds.
 */
#include "FrameExpansion.h"

#include <algorithm>
#include <cstring>

namespace {
// Built byte by byte, so neither the payload's alignment nor the machine's byte order matters.
int32_t ReadLE32(const unsigned char* bytes) {
  return static_cast<int32_t>(uint32_t{bytes[0]} | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) |
                              (uint32_t{bytes[3]} << 24));
}

// -n without overflow: -2147483648 stands for 2147483648 pixels.
size_t Magnitude(int32_t negative) { return size_t{0u - static_cast<uint32_t>(negative)}; }
}  // namespace

size_t ExpandFrame(const AnimFrame& frame, uint32_t* pixels, size_t pixelCount) {
  using pacer_file::kBytesPerCount;
  using pacer_file::kBytesPerPixel;
  const unsigned char* at = frame.payload;
  size_t bytesLeft = frame.payload != nullptr ? frame.payloadSize : 0;
  // Past the block the payload reads as zeros: a count there ends the frame,
  // a literal run going there goes on with transparent pixels.
  size_t heldLeft = frame.payload != nullptr ? std::min<size_t>(frame.blockSize, bytesLeft) : 0;
  size_t written = 0;
  while (bytesLeft >= kBytesPerCount && heldLeft >= kBytesPerCount && written < pixelCount) {
    const int32_t count = ReadLE32(at);
    at += kBytesPerCount;
    bytesLeft -= kBytesPerCount;
    heldLeft -= kBytesPerCount;
    if (count == 0) break;
    const size_t room = pixelCount - written;
    if (count < 0) {
      const size_t run = std::min(Magnitude(count), room);
      std::memset(pixels + written, 0, run * kBytesPerPixel);
      written += run;
      continue;
    }
    const size_t wanted = static_cast<size_t>(count);
    const size_t run = std::min({wanted, room, bytesLeft / kBytesPerPixel});
    const size_t copied = std::min(run, heldLeft / kBytesPerPixel);
    std::memcpy(pixels + written, at, copied * kBytesPerPixel);
    std::memset(pixels + written + copied, 0, (run - copied) * kBytesPerPixel);
    written += run;
    // A run cut short by the room, the payload or the block ends the frame. With 5 pixels wanted,
    // 4 left in the payload and 2 held, 2 are copied, 2 cleared and 4 counted as written. Beyond
    // this check the whole run was held, so the subtractions below cannot wrap.
    if (run < wanted || copied < run) break;
    at += run * kBytesPerPixel;
    bytesLeft -= run * kBytesPerPixel;
    heldLeft -= run * kBytesPerPixel;
  }
  return written;
}
