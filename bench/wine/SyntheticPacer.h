#pragma once

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// A pacer file in the temporary folder, deleted with the object: a soft teal
// disc that grows from a fifth of the frame to all of it over frameCount
// frames, premultiplied, its transparent pixels stored as skipped runs as the
// pacer tool stores them.
class SyntheticPacer {
 public:
  SyntheticPacer(uint32_t size, uint32_t frameCount) {
    char folder[MAX_PATH] = {};
    char path[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    GetTempFileNameA(folder, "syn", 0, path);
    path_ = path;
    const std::vector<unsigned char> bytes = Bytes(size, frameCount);
    const HANDLE file =
        CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
  }
  ~SyntheticPacer() { DeleteFileA(path_.c_str()); }
  SyntheticPacer(const SyntheticPacer&) = delete;
  SyntheticPacer& operator=(const SyntheticPacer&) = delete;

  const char* Path() const { return path_.c_str(); }

 private:
  static void PutBE32(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
  }
  static void PutLE32(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(value >> shift));
  }

  static uint32_t DiscPixel(double distance, double radius) {
    const double coverage = std::fmin(1.0, std::fmax(0.0, radius - distance));
    const auto alpha = static_cast<uint32_t>(std::lround(230.0 * coverage));
    const auto premultiplied = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | premultiplied(0x30) << 16 | premultiplied(0xB0) << 8 | premultiplied(0xA8);
  }

  // Runs of zero pixels as negative counts, everything else as literal runs.
  static void PutFrame(std::vector<unsigned char>& out, const std::vector<uint32_t>& pixels) {
    std::vector<unsigned char> payload;
    size_t i = 0;
    while (i < pixels.size()) {
      size_t end = i;
      const bool transparent = pixels[i] == 0;
      while (end < pixels.size() && (pixels[end] == 0) == transparent) ++end;
      const auto count = static_cast<int32_t>(end - i);
      PutLE32(payload, static_cast<uint32_t>(transparent ? -count : count));
      if (!transparent)
        for (size_t p = i; p < end; ++p) PutLE32(payload, pixels[p]);
      i = end;
    }
    PutLE32(payload, 0);
    PutBE32(out, 0x0046726D);  // "\0Frm"
    PutBE32(out, 1);
    PutBE32(out, static_cast<uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
  }

  static std::vector<unsigned char> Bytes(uint32_t size, uint32_t frameCount) {
    std::vector<unsigned char> out;
    PutBE32(out, 0x416E696D);  // "Anim"
    PutBE32(out, 1);
    PutBE32(out, size);
    PutBE32(out, size);
    PutBE32(out, frameCount);
    const double centre = size / 2.0;
    for (uint32_t frame = 0; frame < frameCount; ++frame) {
      const double grown = frameCount > 1 ? static_cast<double>(frame) / (frameCount - 1) : 1.0;
      const double radius = centre * (0.2 + 0.8 * grown);
      std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
      for (uint32_t y = 0; y < size; ++y)
        for (uint32_t x = 0; x < size; ++x)
          pixels[static_cast<size_t>(y) * size + x] =
              DiscPixel(std::hypot(x + 0.5 - centre, y + 0.5 - centre), radius);
      PutFrame(out, pixels);
    }
    return out;
  }

  std::string path_;
};
