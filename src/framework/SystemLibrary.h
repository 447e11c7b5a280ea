#pragma once

#include <windows.h>

#include "Scoped.h"

namespace fw {

// A library loaded from the system folder only, never from the program's
// folder or the search path, and freed with its owner. Libraries that are not
// among the system's known ones are loaded through this, so that a file of
// the same name beside a portable copy cannot stand in for them.
class CSystemLibrary {
 public:
  explicit CSystemLibrary(const wchar_t* fileName)
      : library_(LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}

  bool IsLoaded() const { return static_cast<bool>(library_); }

  // The exported function of that name as Function, or none when the library
  // is not loaded or does not export it.
  template <typename Function>
  Function Find(const char* name) const {
    if (!library_) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library_.Get(), name)));
  }

 private:
  ScopedLibrary library_;
};

}  // namespace fw
