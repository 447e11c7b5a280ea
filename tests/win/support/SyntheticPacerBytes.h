#pragma once

#include <cstdint>
#include <vector>

#include "FrameEncoder.h"
#include "PacerWriter.h"

// The bytes of a pacer file of frameCount frames of width x height pixels,
// frame `index` holding pixelsOfFrame(index): premultiplied, in raster order.
// The pacer tool's own writer stores them, so a synthetic pacer is laid out as
// a made one is, its transparent runs skipped. Empty when the file would be
// too large for the format.
template <typename PixelsOfFrame>
std::vector<unsigned char> SyntheticPacerBytes(uint32_t width, uint32_t height, uint32_t frameCount,
                                               PixelsOfFrame pixelsOfFrame) {
  std::vector<std::vector<unsigned char>> payloads;
  for (uint32_t frame = 0; frame < frameCount; ++frame) {
    const std::vector<uint32_t> pixels = pixelsOfFrame(frame);
    payloads.push_back(EncodeFrame(pixels.data(), pixels.size()));
  }
  std::vector<unsigned char> file;
  if (!BuildPacerFile(width, height, payloads, file)) return {};
  return file;
}
