/*
 * Loads a whole file with one read and passes its bytes to ReadPcmWav, giving none at the first
 * step that fails.
 */
#include "OwnSoundFile.h"

#include <windows.h>

#include <vector>

#include "Scoped.h"
#include "WavReader.h"

std::optional<Samples> ReadOwnSoundFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const fw::ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file || file.Get() == INVALID_HANDLE_VALUE) return std::nullopt;
  // Only a file on disk: a device name must not be opened and read from.
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) return std::nullopt;
  LARGE_INTEGER size = {};
  // Checked before the allocation; the 64 MiB cap also lets the size fit a DWORD.
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 ||
      static_cast<unsigned long long>(size.QuadPart) > kLargestWavFile)
    return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
  DWORD read = 0;
  if (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
    return std::nullopt;
  // Only the bytes read count, should they be fewer than the size asked for.
  return ReadPcmWav(bytes.data(), read);
}
