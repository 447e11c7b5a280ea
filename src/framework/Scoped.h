#pragma once

#include <windows.h>

#include <shellapi.h>

// Non-copyable owners of the handles the program creates. Raw DeleteObject,
// DeleteDC, DestroyIcon, DestroyMenu, CloseHandle, FindClose, ReleaseDC,
// FreeLibrary, UnregisterPowerSettingNotification and LocalFree appear only
// here.
namespace fw {

// The kinds of object the program makes and must give back.
enum class ObjectKind {
  kFont,
  kBitmap,
  kBrush,
  kMemoryDC,
  kIcon,
  kMenu,
  kKernelHandle,
  kTimer,
  kWindow,
  kLibrary,
  kPowerNotification,
  kCount
};

// Where the owners report each object they take and give back. The program
// installs no listener, so for it a report costs one test of a null pointer;
// a test that looks for leaks listens, since the platform's own counters (GDI
// objects, handles) read 0 under Wine.
class OwnershipHook {
 public:
  using Listener = void (*)(ObjectKind kind, int change);

  static void Listen(Listener listener) { listener_ = listener; }
  static void Made(ObjectKind kind) { Report(kind, 1); }
  static void Freed(ObjectKind kind) { Report(kind, -1); }

 private:
  static void Report(ObjectKind kind, int change) {
    if (listener_ != nullptr) listener_(kind, change);
  }
  // One user-interface thread: no lock is needed.
  static inline Listener listener_ = nullptr;
};

// Owns one handle and gives it back with Traits::Close on scope exit or on
// Reset. A null handle owns nothing.
template <typename Traits>
class ScopedOwner {
 public:
  using Handle = typename Traits::Handle;

  ScopedOwner() = default;
  explicit ScopedOwner(Handle handle) { Reset(handle); }
  ~ScopedOwner() { Reset(); }
  ScopedOwner(const ScopedOwner&) = delete;
  ScopedOwner& operator=(const ScopedOwner&) = delete;

  void Reset(Handle handle = nullptr) {
    if (Owns(handle_)) {
      Traits::Close(handle_);
      OwnershipHook::Freed(Traits::kKind);
    }
    handle_ = handle;
    if (Owns(handle_)) OwnershipHook::Made(Traits::kKind);
  }
  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  static bool Owns(Handle handle) { return handle != nullptr && Traits::IsValid(handle); }

  Handle handle_ = nullptr;
};

// What a handle that a creator answered on failure looks like: none.
template <typename H, ObjectKind Kind>
struct NullOnFailure {
  using Handle = H;
  static constexpr ObjectKind kKind = Kind;
  static bool IsValid(Handle) { return true; }
};

struct FontTraits : NullOnFailure<HFONT, ObjectKind::kFont> {
  static void Close(Handle font) { DeleteObject(font); }
};

struct BitmapTraits : NullOnFailure<HBITMAP, ObjectKind::kBitmap> {
  static void Close(Handle bitmap) { DeleteObject(bitmap); }
};

struct BrushTraits : NullOnFailure<HBRUSH, ObjectKind::kBrush> {
  static void Close(Handle brush) { DeleteObject(brush); }
};

struct MemoryDCTraits : NullOnFailure<HDC, ObjectKind::kMemoryDC> {
  static void Close(Handle dc) { DeleteDC(dc); }
};

struct IconTraits : NullOnFailure<HICON, ObjectKind::kIcon> {
  static void Close(Handle icon) { DestroyIcon(icon); }
};

struct MenuTraits : NullOnFailure<HMENU, ObjectKind::kMenu> {
  static void Close(Handle menu) { DestroyMenu(menu); }
};

struct LibraryTraits : NullOnFailure<HMODULE, ObjectKind::kLibrary> {
  static void Close(Handle library) { FreeLibrary(library); }
};

// A registration for a power setting's notifications.
struct PowerNotificationTraits : NullOnFailure<HPOWERNOTIFY, ObjectKind::kPowerNotification> {
  static void Close(Handle registration) { UnregisterPowerSettingNotification(registration); }
};

// Kernel objects (process, thread, file) whose creators answer
// INVALID_HANDLE_VALUE or none on failure.
struct KernelHandleTraits {
  using Handle = HANDLE;
  static constexpr ObjectKind kKind = ObjectKind::kKernelHandle;
  static bool IsValid(Handle handle) { return handle != INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { CloseHandle(handle); }
};

using ScopedFont = ScopedOwner<FontTraits>;
using ScopedBitmap = ScopedOwner<BitmapTraits>;
using ScopedBrush = ScopedOwner<BrushTraits>;
// A memory device context from CreateCompatibleDC.
using ScopedMemoryDC = ScopedOwner<MemoryDCTraits>;
using ScopedIcon = ScopedOwner<IconTraits>;
using ScopedMenu = ScopedOwner<MenuTraits>;
using ScopedHandle = ScopedOwner<KernelHandleTraits>;
// A library loaded with LoadLibraryExW.
using ScopedLibrary = ScopedOwner<LibraryTraits>;
using ScopedPowerNotification = ScopedOwner<PowerNotificationTraits>;

// A window's device context from GetDC, released on scope exit.
class ScopedGetDC {
 public:
  explicit ScopedGetDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~ScopedGetDC() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  ScopedGetDC(const ScopedGetDC&) = delete;
  ScopedGetDC& operator=(const ScopedGetDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// The program's arguments as CommandLineToArgvW splits them, given back with
// LocalFree; none when the split failed.
class ScopedArgumentVector {
 public:
  ScopedArgumentVector() : arguments_(CommandLineToArgvW(GetCommandLineW(), &count_)) {}
  ~ScopedArgumentVector() {
    if (arguments_ != nullptr) LocalFree(arguments_);
  }
  ScopedArgumentVector(const ScopedArgumentVector&) = delete;
  ScopedArgumentVector& operator=(const ScopedArgumentVector&) = delete;
  // The program's own name comes first.
  int Count() const { return arguments_ != nullptr ? count_ : 0; }
  const wchar_t* At(int index) const { return arguments_[index]; }

 private:
  int count_ = 0;
  LPWSTR* arguments_;
};

// A search of the file system: the first entry on construction, each further
// one on Next. Closed on scope exit.
class ScopedFileSearch {
 public:
  explicit ScopedFileSearch(const char* pattern) : handle_(FindFirstFileA(pattern, &found_)) {}
  ~ScopedFileSearch() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
  }
  ScopedFileSearch(const ScopedFileSearch&) = delete;
  ScopedFileSearch& operator=(const ScopedFileSearch&) = delete;

  // Whether the search found a first entry.
  bool FoundAny() const { return handle_ != INVALID_HANDLE_VALUE; }
  // The entry found last.
  const WIN32_FIND_DATAA& Found() const { return found_; }
  // Moves to the next entry; false when there is none.
  bool Next() { return FoundAny() && FindNextFileA(handle_, &found_) != FALSE; }

 private:
  WIN32_FIND_DATAA found_{};
  HANDLE handle_;
};

// Selects an object into a device context and puts the previous one back.
class ScopedSelectObject {
 public:
  ScopedSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelectObject() {
    if (previous_ != nullptr) SelectObject(dc_, previous_);
  }
  ScopedSelectObject(const ScopedSelectObject&) = delete;
  ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace fw
