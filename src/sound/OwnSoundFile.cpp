#include "OwnSoundFile.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "Scoped.h"
#include "WavReader.h"

namespace {

// A file open for reading, read where it is asked: only the header and the
// part that plays come off the disk, however long the file is.
class CWavFile final : public CWavSource {
 public:
  CWavFile(HANDLE file, uint64_t size) : file_(file), size_(size) {}
  uint64_t Size() const override { return size_; }
  std::size_t ReadAt(uint64_t offset, uint8_t* into, std::size_t count) const override {
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD read = 0;
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(count, std::numeric_limits<DWORD>::max()));
    if (!ReadFile(file_, into, wanted, &read, &at)) return 0;
    return read;
  }

 private:
  HANDLE file_;
  uint64_t size_;
};

}  // namespace

std::optional<Samples> ReadOwnSoundFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const fw::ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file || file.Get() == INVALID_HANDLE_VALUE) return std::nullopt;
  // Only a file on disk: a device name must not be opened and read from.
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) return std::nullopt;
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0) return std::nullopt;
  return ReadPcmWav(CWavFile(file.Get(), static_cast<uint64_t>(size.QuadPart)));
}
