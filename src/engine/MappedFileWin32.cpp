#include <windows.h>

#include "EngineUtil.h"
#include "Scoped.h"

struct CMappedFile::Mapping {
  Mapping() = default;
  ~Mapping() {
    if (view != nullptr) UnmapViewOfFile(view);
  }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;

  // Declared first, gone last: the view goes before the mapping and the file.
  fw::ScopedHandle file;
  fw::ScopedHandle mapping;
  const void* view = nullptr;
};

CMappedFile::CMappedFile() = default;
CMappedFile::~CMappedFile() = default;

int CMappedFile::Open(const char* path) {
  if (IsOpen()) return engine_result::kDone;
  auto made = std::make_unique<Mapping>();
  const HANDLE opened = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return engine_result::kFileError;
  made->file.Reset(opened);
  LARGE_INTEGER size{};
  // A device or a pipe opened by its name is no file; an empty file has no
  // mapping.
  if (GetFileType(made->file.Get()) != FILE_TYPE_DISK || !GetFileSizeEx(made->file.Get(), &size) ||
      size.QuadPart <= 0 || size.QuadPart > LONGLONG{UINT32_MAX})
    return engine_result::kFileError;
  made->mapping.Reset(CreateFileMappingA(made->file.Get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
  if (!made->mapping) return engine_result::kFileError;
  made->view = MapViewOfFile(made->mapping.Get(), FILE_MAP_READ, 0, 0, 0);
  if (made->view == nullptr) return engine_result::kFileError;
  bytes_ = static_cast<const unsigned char*>(made->view);
  size_ = static_cast<uint32_t>(size.QuadPart);
  position_ = 0;
  mapping_ = std::move(made);
  return engine_result::kDone;
}

void CMappedFile::Close() {
  mapping_.reset();
  bytes_ = nullptr;
  size_ = 0;
  position_ = 0;
}
