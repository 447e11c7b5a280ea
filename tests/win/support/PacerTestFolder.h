#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Scoped.h"
#include "SyntheticPacerBytes.h"
#include "WholeFile.h"

// A Pacers folder of its own for one test, under the temporary folder, with
// small pacers written into it; it goes with everything in it.
class PacerTestFolder {
 public:
  // The folder's name may be lengthened, to reach the longest paths.
  explicit PacerTestFolder(size_t padding = 0) {
    static int made = 0;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // The count has a fixed width, so that every folder's name has the same
    // length and a probe's path length holds for the next folder.
    char count[8] = {};
    std::snprintf(count, sizeof count, "%04d", ++made % 10000);
    path_ = std::string(temp) + "halcyra-pacers-" + std::to_string(GetCurrentProcessId()) + "-" + count +
            std::string(padding, 'p');
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~PacerTestFolder() {
    for (const std::string& name : FileNames()) {
      const std::string file = FilePath(name);
      SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(file.c_str());
    }
    RemoveDirectoryA(path_.c_str());
  }
  PacerTestFolder(const PacerTestFolder&) = delete;
  PacerTestFolder& operator=(const PacerTestFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string FilePath(const std::string& name) const { return path_ + "\\" + name; }

  // A pacer of frameCount frames, 8 x 4 pixels, each frame one opaque colour
  // of full red.
  void AddPacer(const std::string& name, uint32_t frameCount = kFrames) const {
    const std::vector<unsigned char> bytes =
        SyntheticPacerBytes(kWidth, kHeight, frameCount, [](uint32_t frame) {
          return std::vector<uint32_t>(kWidth * kHeight, 0xFFFF0040u | (frame * 40u) << 8);
        });
    WriteFile(name, std::string(bytes.begin(), bytes.end()));
  }
  // A 24-bit bitmap of one colour (0xRRGGBB), as a thumbnail is.
  void AddThumbnail(const std::string& name, int width, int height, uint32_t colour) const {
    WriteFile(name, ThumbnailBytes(width, height, colour));
  }
  static std::string ThumbnailBytes(int width, int height, uint32_t colour) {
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height);
    std::string bytes(54 + pixelBytes, '\0');
    const auto put32 = [&bytes](size_t at, uint32_t value) {
      for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<uint32_t>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t at = 54 + y * rowBytes + x * 3;
        bytes[at] = static_cast<char>(colour);
        bytes[at + 1] = static_cast<char>(colour >> 8);
        bytes[at + 2] = static_cast<char>(colour >> 16);
      }
    return bytes;
  }
  void WriteFile(const std::string& name, const std::string& bytes) const {
    WriteWholeFile(FilePath(name).c_str(), bytes.data(), bytes.size());
  }
  std::string ReadFile(const std::string& name) const {
    const fw::ScopedHandle file(CreateFileA(FilePath(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) return {};
    std::string bytes(GetFileSize(file.Get(), nullptr), '\0');
    DWORD read = 0;
    ::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    return bytes;
  }

  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    fw::ScopedFileSearch search(FilePath("*").c_str());
    for (bool found = search.FoundAny(); found; found = search.Next()) {
      const std::string name = search.Found().cFileName;
      if (name != "." && name != "..") names.push_back(name);
    }
    return names;
  }

  static constexpr uint32_t kFrames = 6;
  // Every frame's size.
  static constexpr uint32_t kWidth = 8;
  static constexpr uint32_t kHeight = 4;

 private:
  std::string path_;
};
