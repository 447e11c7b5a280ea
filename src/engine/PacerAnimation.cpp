#include "PacerAnimation.h"

#include "FrameExpansion.h"
#include "PingPong.h"

namespace {
// Width x height x 4 when neither the sides nor the bytes pass the limits.
bool FrameBytesFor(const PacerSize& size, uint32_t& bytes) {
  if (size.width > CPacerAnimation::kLargestSide || size.height > CPacerAnimation::kLargestSide) return false;
  const uint64_t total = uint64_t{size.width} * size.height * pacer_file::kBytesPerPixel;
  // 16384 x 4096 pixels take exactly 268435456 bytes and pass; one more row does not.
  if (total > CPacerAnimation::kLargestFrameBufferBytes) return false;
  bytes = static_cast<uint32_t>(total);
  return true;
}
}  // namespace

CPacerAnimation::~CPacerAnimation() { Clear(); }

int CPacerAnimation::LoadFrames(const char* path) {
  if (!mappedFile_.IsOpen() && mappedFile_.Open(path) == engine_result::kDone) {
    const int result = ReadFrames(mappedFile_);
    // A file that is no pacer left no frame behind to point into it.
    if (result != engine_result::kDone) mappedFile_.Close();
    return result;
  }
  CDiskFile file;
  if (file.Open(path, CDiskFile::kRead) != engine_result::kDone) return engine_result::kPacerFileDidNotOpen;
  return ReadFrames(file);
}

int CPacerAnimation::ReadFrames(CStream& stream) {
  // ReadPacer appends, so frames loaded earlier stay in front unless Clear ran first. A buffer
  // already held keeps its old size.
  const int result = ReadPacer(stream, size_, frames_);
  if (result == engine_result::kDone) framePosition_ = 0;
  return result;
}

bool CPacerAnimation::IsDrawableSize(const PacerSize& size) {
  uint32_t bytes = 0;
  return FrameBytesFor(size, bytes);
}

bool CPacerAnimation::AllocateFrameBuffer() {
  // The old buffer goes before the new size is checked, so none is held after a failure.
  ReleaseFrameBuffer();
  uint32_t bytes = 0;
  if (!FrameBytesFor(size_, bytes)) return false;
  frameBuffer_ = static_cast<uint32_t*>(EngineAlloc(bytes));
  if (frameBuffer_ == nullptr) return false;
  frameBufferBytes_ = bytes;
  return true;
}

void CPacerAnimation::ReleaseFrameBuffer() {
  EngineFree(frameBuffer_);
  frameBuffer_ = nullptr;
  frameBufferBytes_ = 0;
}

void CPacerAnimation::Clear() {
  frames_.Clear();
  mappedFile_.Close();
  size_ = PacerSize{};
  framePosition_ = kUnplayedPosition;
  ReleaseFrameBuffer();
}

bool CPacerAnimation::ExpandNextFrame() {
  if (frameBuffer_ == nullptr) return false;
  const std::optional<uint32_t> frame = StepPingPong(framePosition_, frames_.Count());
  return frame.has_value() && ExpandFrameAt(*frame);
}

bool CPacerAnimation::ExpandFrameAt(uint32_t index) {
  if (frameBuffer_ == nullptr || index >= frames_.Count()) return false;
  // The buffer is not cleared first: pixels the runs do not reach still show the frame expanded
  // before.
  ExpandFrame(frames_.At(index), frameBuffer_, frameBufferBytes_ / pacer_file::kBytesPerPixel);
  return true;
}
