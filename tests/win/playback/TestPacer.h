#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "SyntheticPacerBytes.h"
#include "TempFile.h"

// A pacer file written to the temporary folder for one test and deleted
// afterwards. Every frame is one solid, opaque colour whose red channel tells
// the frame: FrameColour(index).
class TestPacerFile {
 public:
  TestPacerFile(uint32_t width, uint32_t height, uint32_t frameCount) {
    file_.Write(SyntheticPacerBytes(width, height, frameCount, [width, height](uint32_t frame) {
      return std::vector<uint32_t>(static_cast<size_t>(width) * height, FrameColour(frame));
    }));
  }

  const char* Path() const { return file_.Path(); }

  static constexpr uint32_t FrameColour(uint32_t index) { return 0xFF004080u | ((10u * index) << 16); }
  // The frame whose colour pixel carries, or -1 for none of them.
  static int FrameOfColour(uint32_t pixel) {
    if ((pixel & 0xFF00FFFFu) != 0xFF004080u) return -1;
    return static_cast<int>(((pixel >> 16) & 0xFFu) / 10u);
  }

 private:
  TempFile file_;
};
