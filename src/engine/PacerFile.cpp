#include "PacerFile.h"

#include <algorithm>
#include <new>

namespace {
void FreePayload(const AnimFrame& frame) {
  if (frame.ownsPayload) EngineFree(const_cast<unsigned char*>(frame.payload));
}
}  // namespace

CFrameList::~CFrameList() { Clear(); }

bool CFrameList::Add(const AnimFrame& frame) {
  auto* record = new (std::nothrow) AnimFrame(frame);
  if (record == nullptr || frames_.Add(record) == -1) {
    delete record;
    FreePayload(frame);
    return false;
  }
  return true;
}

bool CFrameList::ReserveMore(uint32_t frameCount) {
  const uint64_t wanted = uint64_t{frames_.Count()} + frameCount;
  if (wanted <= frames_.Capacity()) return true;
  if (wanted > UINT32_MAX) return false;
  return frames_.Reserve(static_cast<uint32_t>(wanted)) == engine_result::kDone;
}

void CFrameList::Clear() {
  while (auto* frame = static_cast<AnimFrame*>(frames_.Pop())) {
    FreePayload(*frame);
    delete frame;
  }
}

namespace {
bool ExpectVersionedTag(CStream& stream, uint32_t tag) {
  return stream.ExpectTag(tag) == pacer_file::kVersion;
}

uint32_t RoundUpToFour(uint32_t n) { return (n + 3) & ~uint32_t{3}; }

uint32_t BytesLeft(CStream& stream) {
  const uint32_t size = stream.Size();
  const uint32_t position = stream.Tell();
  return position < size ? size - position : 0;
}
}  // namespace

int ReadPacer(CStream& stream, PacerSize& size, CFrameList& frames) {
  if (!ExpectVersionedTag(stream, pacer_file::kFileTag)) return engine_result::kNotAPacerFile;
  size.width = stream.ReadBE32();
  size.height = stream.ReadBE32();
  const uint32_t frameCount = stream.ReadBE32();
  // No more records than the rest of the file can hold, however many the
  // header claims.
  (void)frames.ReserveMore(std::min(frameCount, BytesLeft(stream) / pacer_file::kRecordHeaderBytes));
  for (uint32_t i = 0; i < frameCount; ++i) {
    if (!ExpectVersionedTag(stream, pacer_file::kFrameTag)) break;
    // A payload cut short by the end of the file keeps its size; only the part
    // the file held gets a block, so a few bytes of file claiming a huge
    // payload cannot make the engine take gigabytes. The rest reads as zeros.
    const uint32_t payloadSize = stream.ReadBE32();
    const uint32_t held = std::min(payloadSize, BytesLeft(stream));
    // In place the block is exactly what the file holds. That expands as the
    // rounded block does unless a cut-short payload ends in part of a count,
    // which the rounded block's zeros complete: that one is read into a block.
    const unsigned char* inPlace =
        held == payloadSize || held % pacer_file::kBytesPerCount == 0 ? stream.ReadInPlace(held) : nullptr;
    if (inPlace != nullptr) {
      if (!frames.Add(AnimFrame{inPlace, payloadSize, held, false})) break;
      continue;
    }
    auto* payload = static_cast<unsigned char*>(stream.ReadBlock(held));
    if (held > 0 && payload == nullptr) break;
    const uint32_t blockSize = payload != nullptr ? RoundUpToFour(held) : 0;
    if (!frames.Add(AnimFrame{payload, payloadSize, blockSize})) break;
  }
  return engine_result::kDone;
}
