#include "PacerFile.h"

#include <algorithm>
#include <new>

CFrameList::~CFrameList() { Clear(); }

bool CFrameList::Add(unsigned char* payload, uint32_t payloadSize) {
  auto* frame = new (std::nothrow) AnimFrame{payload, payloadSize};
  if (frame == nullptr || frames_.Add(frame) == -1) {
    delete frame;
    EngineFree(payload);
    return false;
  }
  return true;
}

void CFrameList::Clear() {
  while (auto* frame = static_cast<AnimFrame*>(frames_.Pop())) {
    EngineFree(frame->payload);
    delete frame;
  }
}

namespace {
bool ExpectVersionedTag(CStream& stream, uint32_t tag) {
  return stream.ExpectTag(tag) == pacer_file::kVersion;
}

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
  for (uint32_t i = 0; i < frameCount; ++i) {
    if (!ExpectVersionedTag(stream, pacer_file::kFrameTag)) break;
    // A payload cut short by the end of the file keeps the part it got. The
    // block is never larger than that part, so a few bytes of file claiming a
    // huge payload cannot make the engine take gigabytes.
    const uint32_t claimedSize = stream.ReadBE32();
    const uint32_t payloadSize = std::min(claimedSize, BytesLeft(stream));
    auto* payload = static_cast<unsigned char*>(stream.ReadBlock(payloadSize));
    if (payloadSize > 0 && payload == nullptr) break;
    if (!frames.Add(payload, payloadSize)) break;
  }
  return engine_result::kDone;
}
