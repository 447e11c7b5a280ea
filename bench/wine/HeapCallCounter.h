#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>

// Counts the heap calls this program's own code makes (the engine's blocks
// come from HeapAlloc, operator new and the C library from malloc) by pointing
// the executable's import table entries for them at counting wrappers. Calls
// that the system libraries make inside themselves are not seen.
class HeapCallCounter {
 public:
  HeapCallCounter() {
    Patch("HeapAlloc", reinterpret_cast<void*>(&CountedHeapAlloc), reinterpret_cast<void**>(&realHeapAlloc_));
    Patch("malloc", reinterpret_cast<void*>(&CountedMalloc), reinterpret_cast<void**>(&realMalloc_));
    Patch("calloc", reinterpret_cast<void*>(&CountedCalloc), reinterpret_cast<void**>(&realCalloc_));
    Patch("realloc", reinterpret_cast<void*>(&CountedRealloc), reinterpret_cast<void**>(&realRealloc_));
  }
  ~HeapCallCounter() {
    Patch("HeapAlloc", reinterpret_cast<void*>(realHeapAlloc_), nullptr);
    Patch("malloc", reinterpret_cast<void*>(realMalloc_), nullptr);
    Patch("calloc", reinterpret_cast<void*>(realCalloc_), nullptr);
    Patch("realloc", reinterpret_cast<void*>(realRealloc_), nullptr);
  }
  HeapCallCounter(const HeapCallCounter&) = delete;
  HeapCallCounter& operator=(const HeapCallCounter&) = delete;

  static uint64_t Calls() { return calls_; }
  // True when every wrapper found its import to stand in for.
  static bool Complete() {
    return realHeapAlloc_ != nullptr && realMalloc_ != nullptr && realCalloc_ != nullptr &&
           realRealloc_ != nullptr;
  }

 private:
  using HeapAllocFn = LPVOID(WINAPI*)(HANDLE, DWORD, SIZE_T);
  using MallocFn = void* (*)(size_t);
  using CallocFn = void* (*)(size_t, size_t);
  using ReallocFn = void* (*)(void*, size_t);

  static LPVOID WINAPI CountedHeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes) {
    ++calls_;
    return realHeapAlloc_(heap, flags, bytes);
  }
  static void* CountedMalloc(size_t bytes) {
    ++calls_;
    return realMalloc_(bytes);
  }
  static void* CountedCalloc(size_t count, size_t bytes) {
    ++calls_;
    return realCalloc_(count, bytes);
  }
  static void* CountedRealloc(void* block, size_t bytes) {
    ++calls_;
    return realRealloc_(block, bytes);
  }

  // Points every import of function by name at replacement, keeping what was
  // there in original (when given).
  static void Patch(const char* function, void* replacement, void** original) {
    if (replacement == nullptr) return;
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
      auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
      auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
      for (; name->u1.AddressOfData != 0; ++name, ++slot) {
        if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
        const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
        if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0) continue;
        DWORD protection = 0;
        VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &protection);
        if (original != nullptr) *original = reinterpret_cast<void*>(slot->u1.Function);
        slot->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
        VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, protection, &protection);
      }
    }
  }

  static inline uint64_t calls_ = 0;
  static inline HeapAllocFn realHeapAlloc_ = nullptr;
  static inline MallocFn realMalloc_ = nullptr;
  static inline CallocFn realCalloc_ = nullptr;
  static inline ReallocFn realRealloc_ = nullptr;
};
