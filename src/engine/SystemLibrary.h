#pragma once

#include <windows.h>

// A library loaded from the system folder only, never from the program's
// folder or the search path, and freed with its owner. Libraries that are not
// among the system's known ones are loaded through this, so that a file of
// the same name beside a portable copy cannot stand in for them.
class CSystemLibrary {
 public:
  explicit CSystemLibrary(const wchar_t* fileName);
  ~CSystemLibrary();
  CSystemLibrary(const CSystemLibrary&) = delete;
  CSystemLibrary& operator=(const CSystemLibrary&) = delete;

  bool IsLoaded() const { return module_ != nullptr; }

  // The exported function of that name as Function, or none when the library
  // is not loaded or does not export it.
  template <typename Function>
  Function Find(const char* name) const {
    if (module_ == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

 private:
  HMODULE module_;
};
