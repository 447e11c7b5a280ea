#pragma once

#include <windows.h>

#include <cstddef>

#include "Scoped.h"

// Makes the file at path hold exactly the size bytes at data, replacing what
// it held.
inline void WriteWholeFile(const char* path, const void* data, size_t size) {
  const fw::ScopedHandle file(
      CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  WriteFile(file.Get(), data, static_cast<DWORD>(size), &written, nullptr);
}
