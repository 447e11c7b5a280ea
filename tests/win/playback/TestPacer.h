#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// A pacer file written to the temporary folder for one test and deleted
// afterwards. Every frame is one solid, opaque colour whose red channel tells
// the frame: FrameColour(index).
class TestPacerFile {
 public:
  TestPacerFile(uint32_t width, uint32_t height, uint32_t frameCount) {
    char folder[MAX_PATH] = {};
    char path[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    GetTempFileNameA(folder, "pcr", 0, path);
    path_ = path;
    const std::vector<unsigned char> bytes = Bytes(width, height, frameCount);
    const HANDLE file =
        CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
  }
  ~TestPacerFile() { DeleteFileA(path_.c_str()); }
  TestPacerFile(const TestPacerFile&) = delete;
  TestPacerFile& operator=(const TestPacerFile&) = delete;

  const char* Path() const { return path_.c_str(); }

  static constexpr uint32_t FrameColour(uint32_t index) { return 0xFF004080u | ((10u * index) << 16); }
  // The frame whose colour pixel carries, or -1 for none of them.
  static int FrameOfColour(uint32_t pixel) {
    if ((pixel & 0xFF00FFFFu) != 0xFF004080u) return -1;
    return static_cast<int>(((pixel >> 16) & 0xFFu) / 10u);
  }

 private:
  static void PutBE32(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
  }
  static void PutLE32(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(value >> shift));
  }

  static std::vector<unsigned char> Bytes(uint32_t width, uint32_t height, uint32_t frameCount) {
    std::vector<unsigned char> out;
    PutBE32(out, 0x416E696D);  // "Anim"
    PutBE32(out, 1);
    PutBE32(out, width);
    PutBE32(out, height);
    PutBE32(out, frameCount);
    const uint32_t pixels = width * height;
    for (uint32_t frame = 0; frame < frameCount; ++frame) {
      PutBE32(out, 0x0046726D);  // "\0Frm"
      PutBE32(out, 1);
      PutBE32(out, 4 * (pixels + 2));  // one literal run and the closing zero
      PutLE32(out, pixels);
      for (uint32_t i = 0; i < pixels; ++i) PutLE32(out, FrameColour(frame));
      PutLE32(out, 0);
    }
    return out;
  }

  std::string path_;
};
