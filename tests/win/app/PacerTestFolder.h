/*
 * Builds synthetic pacer files in memory and puts them in a directory that lasts as long as one
 * object. The constructor creates the directory, the writers and readers reach files through the
 * same path joining, and the destructor lists what is there and removes it, including files the
 * tested program added. Copying is deleted because two owners would both remove the one directory.
 */
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// A Pacers folder of its own for one test, under the temporary folder, with
// small pacers written into it; it goes with everything in it.
class PacerTestFolder {
 public:
  PacerTestFolder() {
    static int made = 0;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA's result ends in a backslash, so none is added. The process id separates test
    // runs going on at once, and the counter separates folders within one run.
    path_ = std::string(temp) + "halcyra-pacers-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++made);
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~PacerTestFolder() {
    for (const std::string& name : FileNames()) {
      const std::string file = FilePath(name);
      // DeleteFileA fails on a read-only file, so the attributes are reset first.
      SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(file.c_str());
    }
    // Works only on an empty directory, hence after the loop.
    RemoveDirectoryA(path_.c_str());
  }
  PacerTestFolder(const PacerTestFolder&) = delete;
  PacerTestFolder& operator=(const PacerTestFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string FilePath(const std::string& name) const { return path_ + "\\" + name; }

  // A pacer of frameCount frames, 8 x 4 pixels, each frame one opaque colour
  // of full red.
  void AddPacer(const std::string& name, uint32_t frameCount = kFrames) const {
    WriteFile(name, PacerBytes(frameCount));
  }
  void WriteFile(const std::string& name, const std::string& bytes) const {
    const HANDLE file = CreateFileA(FilePath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
  }
  std::string ReadFile(const std::string& name) const {
    const HANDLE file = CreateFileA(FilePath(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A missing file reads as an empty string, the same as a file of no bytes.
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    return bytes;
  }

  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found = {};
    const HANDLE search = FindFirstFileA(FilePath("*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::string name = found.cFileName;
      if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
  }

  static constexpr uint32_t kFrames = 6;

 private:
  static void PutBE32(std::string& out, uint32_t value) {
    // Highest byte first: 8 becomes 00 00 00 08, where PutLE32 gives 08 00 00 00.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
  }
  static void PutLE32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
  }
  static std::string PacerBytes(uint32_t frameCount) {
    constexpr uint32_t kWidth = 8;
    constexpr uint32_t kHeight = 4;
    constexpr uint32_t kPixels = kWidth * kHeight;
    std::string out;
    PutBE32(out, 0x416E696D);  // "Anim"
    PutBE32(out, 1);
    PutBE32(out, kWidth);
    PutBE32(out, kHeight);
    PutBE32(out, frameCount);
    for (uint32_t frame = 0; frame < frameCount; ++frame) {
      PutBE32(out, 0x0046726D);  // "\0Frm"
      PutBE32(out, 1);
      // In bytes: 32 pixels, the run length and the zero are 34 words of 4, so 136.
      PutBE32(out, 4 * (kPixels + 2));  // one literal run and the closing zero
      PutLE32(out, kPixels);
      // Green rises by 40 a frame: frame 1 gives 0xFFFF2840. With the default six frames it ends
      // at 200, so every frame has its own colour.
      for (uint32_t i = 0; i < kPixels; ++i) PutLE32(out, 0xFFFF0040u | (frame * 40u) << 8);
      PutLE32(out, 0);
    }
    return out;
  }

  std::string path_;
};
