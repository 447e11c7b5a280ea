#pragma once

#include <cstdint>

#include "EngineUtil.h"

// The pacer file: a big-endian header ("Anim", version, width, height, frame
// count) followed by frame records ("\0Frm", version, payload size, payload).
// A payload is a sequence of little-endian signed counts: n > 0 is followed by
// n literal pixels, n < 0 stands for -n transparent pixels, 0 ends the frame.
namespace pacer_file {
constexpr uint32_t kFileTag = 0x416E696D;   // "Anim"
constexpr uint32_t kFrameTag = 0x0046726D;  // "\0Frm"
constexpr uint32_t kVersion = 1;
constexpr uint32_t kBytesPerPixel = 4;
constexpr uint32_t kBytesPerCount = 4;
// Tag, version and payload size: the least a frame record takes.
constexpr uint32_t kRecordHeaderBytes = 12;
}  // namespace pacer_file

// One frame as the file stores it, still in run-length form.
struct AnimFrame {
  // blockSize bytes, from EngineAlloc or, when not owned, where the stream
  // holds them; none when payloadSize is 0.
  const unsigned char* payload;
  // The byte count from the file.
  uint32_t payloadSize;
  // What the block holds: payloadSize rounded up to a multiple of 4 bytes (a
  // payload read in place: payloadSize), or less when the file ended inside
  // the payload. The bytes from there up to payloadSize read as zeros.
  uint32_t blockSize;
  // The payload is the frame list's to give back; one read in place is the
  // stream's, which outlives the frames.
  bool ownsPayload = true;
};

// The frames of a pacer in file order. Owns the records and their payloads.
class CFrameList {
 public:
  CFrameList() = default;
  ~CFrameList();
  CFrameList(const CFrameList&) = delete;
  CFrameList& operator=(const CFrameList&) = delete;

  // Takes ownership of the frame's payload; false when the list cannot grow,
  // in which case the payload has been given back already.
  [[nodiscard]] bool Add(const AnimFrame& frame);
  // Makes room for this many more frames at once, so that a long file does
  // not leave a trail of outgrown arrays behind; false when memory runs out
  // (the list then still grows a step at a time).
  bool ReserveMore(uint32_t frameCount);
  // Deletes every frame, the last first.
  void Clear();

  const AnimFrame& At(uint32_t index) const { return *static_cast<const AnimFrame*>(frames_.At(index)); }
  uint32_t Count() const { return frames_.Count(); }

 private:
  CPtrVector frames_;
};

struct PacerSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

// Reads a pacer's header and appends its frame records to frames. Reading
// stops quietly at the first record with a wrong tag or version (or at the end
// of the stream); the records before it stay. A stream that holds its bytes
// lends them as the payloads (ReadInPlace), which then stay valid only while
// it stays open. 1, or 4 when the stream does not start with the pacer tag
// and version 1 (then nothing is changed).
[[nodiscard]] int ReadPacer(CStream& stream, PacerSize& size, CFrameList& frames);
