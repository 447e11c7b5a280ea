/*
 * Carries one disk file over a Win32 handle. Open turns the mode into CreateFileA arguments and
 * keeps the handle in file_ only when it belongs to a disk file. Reading, writing and seeking test
 * file_ first and work from the handle's own position.
 */
#include <windows.h>

#include "EngineUtil.h"
#include "Scoped.h"

namespace {
struct OpenParameters {
  DWORD access;
  DWORD disposition;
  DWORD hint;
  bool append;
};

bool ParametersFor(int mode, OpenParameters& out) {
  switch (mode) {
    case CDiskFile::kRead:
      out = {GENERIC_READ, OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS, false};
      return true;
    case CDiskFile::kAppend:
      out = {GENERIC_WRITE, OPEN_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN, true};
      return true;
    case CDiskFile::kWriteNew:
      out = {GENERIC_WRITE, CREATE_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN, false};
      return true;
    case CDiskFile::kReadWrite:
      out = {GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN, false};
      return true;
    default:
      return false;
  }
}
}  // namespace

struct CDiskFile::OpenFile {
  explicit OpenFile(HANDLE file) : handle(file) {}

  fw::ScopedHandle handle;
};

CDiskFile::CDiskFile() = default;
CDiskFile::~CDiskFile() = default;

bool CDiskFile::IsOpen() const { return file_ != nullptr; }

int CDiskFile::Open(const char* path, int mode) {
  OpenParameters parameters{};
  if (!IsOpen() && ParametersFor(mode, parameters)) {
    // The share mode is 0: while this handle is open no other open for reading or writing
    // succeeds, and this call fails if the file is already open that way elsewhere.
    const HANDLE file = CreateFileA(path, parameters.access, 0, nullptr, parameters.disposition,
                                    FILE_ATTRIBUTE_NORMAL | parameters.hint, nullptr);
    // CreateFileA reports failure as INVALID_HANDLE_VALUE, not null; file_ then stays null and
    // Open answers kFileError.
    if (file != INVALID_HANDLE_VALUE) {
      file_ = std::make_unique<OpenFile>(file);
      // A device or a pipe opened by its name is no file: reading it can wait
      // for ever.
      if (GetFileType(file) != FILE_TYPE_DISK) file_.reset();
    }
    // Tested again, because the type check above may have dropped the file.
    if (IsOpen() && parameters.append) SetFilePointer(file, 0, nullptr, FILE_END);
  }
  return IsOpen() ? engine_result::kDone : engine_result::kFileError;
}

void CDiskFile::Close() { file_.reset(); }

uint32_t CDiskFile::Read(void* buffer, uint32_t n) {
  if (!IsOpen()) return 0;
  DWORD read = 0;
  // A failed read and the end of the file both answer 0.
  if (!ReadFile(file_->handle.Get(), buffer, n, &read, nullptr)) return 0;
  return read;
}

int CDiskFile::Write(const void* buffer, uint32_t n) {
  if (!IsOpen()) return engine_result::kFileNotOpen;
  DWORD written = 0;
  if (!WriteFile(file_->handle.Get(), buffer, n, &written, nullptr) || written != n)
    return engine_result::kFileError;
  return engine_result::kDone;
}

uint32_t CDiskFile::Size() { return IsOpen() ? GetFileSize(file_->handle.Get(), nullptr) : 0; }

uint32_t CDiskFile::Tell() {
  return IsOpen() ? SetFilePointer(file_->handle.Get(), 0, nullptr, FILE_CURRENT) : 0;
}

void CDiskFile::Seek(int32_t distance, int origin) {
  // The origin passes through unchanged: FILE_BEGIN, FILE_CURRENT and FILE_END have the same
  // values 0, 1 and 2 as SEEK_SET, SEEK_CUR and SEEK_END.
  if (IsOpen()) SetFilePointer(file_->handle.Get(), distance, nullptr, static_cast<DWORD>(origin));
}
