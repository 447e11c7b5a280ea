/*
 * Creates an empty file at construction and keeps only its path, through which writing, measuring
 * and the final delete reach it.
 */
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "WholeFile.h"

// A file name in the temporary folder that is deleted with the object.
class TempFile {
 public:
  TempFile() {
    char folder[MAX_PATH] = {};
    char name[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    // The zero has the system pick an unused name and create the file under it.
    GetTempFileNameA(folder, "hal", 0, name);
    path_ = name;
  }
  ~TempFile() { DeleteFileA(path_.c_str()); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const char* Path() const { return path_.c_str(); }

  void Write(const std::vector<unsigned char>& bytes) const {
    WriteWholeFile(Path(), bytes.data(), bytes.size());
  }

  DWORD Size() const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // Zero stands for an empty file and for one that cannot be queried.
    return GetFileAttributesExA(Path(), GetFileExInfoStandard, &data) ? data.nFileSizeLow : 0;
  }

 private:
  std::string path_;
};
