#pragma once

#include <cstdint>

#include "EngineUtil.h"
#include "PacerFile.h"

// A loaded pacer without a drawing surface: the frame size, the frames in
// run-length form, the ping-pong position and the one frame buffer every frame
// is expanded into. The program draws the buffer through GDI; the tools read
// it directly.
class CPacerAnimation {
 public:
  // The position of an animation that was never played: its first step wraps.
  static constexpr int32_t kUnplayedPosition = INT32_MAX;

  CPacerAnimation() = default;
  ~CPacerAnimation();
  CPacerAnimation(const CPacerAnimation&) = delete;
  CPacerAnimation& operator=(const CPacerAnimation&) = delete;

  // Opens path for reading and reads it with ReadFrames: 1 read (the frame
  // buffer is still to be made), 4 not a pacer file, 3000 the file did not
  // open. On 4 and 3000 nothing is changed. The frames are read in place from
  // a mapping of the file, held until Clear; a file that cannot be mapped, or
  // one loaded while a mapping is held, is read into blocks of its own.
  [[nodiscard]] int LoadFrames(const char* path);
  // Takes the size from the stream's header, appends its frames and sets the
  // position to 0: 1, or 4 when the stream is not a pacer.
  [[nodiscard]] int ReadFrames(CStream& stream);

  // Far beyond any screen, yet small enough that the header of a tiny file
  // cannot make the engine take gigabytes for its frame buffer and bitmap.
  static constexpr uint32_t kLargestSide = 16384;
  static constexpr uint32_t kLargestFrameBufferBytes = 256u << 20;

  // True when neither side passes kLargestSide and width x height x 4 bytes do
  // not pass kLargestFrameBufferBytes; only then can a frame buffer be made.
  // The pacer tool asks it of frames it packs.
  static bool IsDrawableSize(const PacerSize& size);
  // IsDrawableSize of the size read.
  bool HasDrawableSize() const { return IsDrawableSize(size_); }
  // A frame buffer for the current size in place of the one held; false when
  // the size is not drawable or memory runs out.
  [[nodiscard]] bool AllocateFrameBuffer();
  void ReleaseFrameBuffer();

  // Deletes the frames and the frame buffer; size 0 x 0, position unplayed.
  void Clear();

  // Steps the position and expands the frame it selects into the frame
  // buffer. False when no frame was selected; with no frame buffer it changes
  // nothing and answers false.
  bool ExpandNextFrame();
  // Expands frame index (file order) into the frame buffer without stepping;
  // false with no frame buffer or no such frame.
  bool ExpandFrameAt(uint32_t index);

  uint32_t Width() const { return size_.width; }
  uint32_t Height() const { return size_.height; }
  uint32_t FrameCount() const { return frames_.Count(); }
  int32_t FramePosition() const { return framePosition_; }
  void SetFramePosition(int32_t position) { framePosition_ = position; }

  // Width x height pixels, rows top to bottom, each blue, green, red, alpha;
  // none when no buffer is held.
  const uint32_t* FrameBuffer() const { return frameBuffer_; }
  uint32_t FrameBufferBytes() const { return frameBufferBytes_; }

 private:
  PacerSize size_;
  // Declared before the frames, so that they go first.
  CMappedFile mappedFile_;
  CFrameList frames_;
  int32_t framePosition_ = kUnplayedPosition;
  uint32_t* frameBuffer_ = nullptr;
  uint32_t frameBufferBytes_ = 0;
};
