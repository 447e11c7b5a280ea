/*
 * Carries one disk file over a POSIX descriptor. Open turns the mode into flags, takes a lock and
 * keeps the descriptor in file_; reading, writing and seeking test file_ first and work from the
 * descriptor's own position. Dropping file_ closes the descriptor, which also gives up the lock.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "EngineUtil.h"

namespace {
bool FlagsFor(int mode, int& flags) {
  switch (mode) {
    case CDiskFile::kRead:
      flags = O_RDONLY;
      return true;
    case CDiskFile::kAppend:
      flags = O_WRONLY | O_CREAT;
      return true;
    case CDiskFile::kWriteNew:
      flags = O_WRONLY | O_CREAT | O_TRUNC;
      return true;
    case CDiskFile::kReadWrite:
      flags = O_RDWR | O_CREAT;
      return true;
    default:
      return false;
  }
}
}  // namespace

struct CDiskFile::OpenFile {
  explicit OpenFile(int openDescriptor) : descriptor(openDescriptor) {}
  ~OpenFile() { ::close(descriptor); }
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int descriptor;
};

// Defined here, where OpenFile is complete, since destroying file_ needs its full type.
CDiskFile::CDiskFile() = default;
CDiskFile::~CDiskFile() = default;

bool CDiskFile::IsOpen() const { return file_ != nullptr; }

int CDiskFile::Open(const char* path, int mode) {
  int flags = 0;
  if (!IsOpen() && FlagsFor(mode, flags)) {
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, and the lock with
    // it.
    const int descriptor = ::open(path, flags | O_CLOEXEC, 0644);
    // An exclusive lock stands in for Windows' no-sharing open.
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      ::close(descriptor);
    } else if (descriptor >= 0) {
      file_ = std::make_unique<OpenFile>(descriptor);
      if (mode == kAppend) ::lseek(descriptor, 0, SEEK_END);
    }
  }
  return IsOpen() ? engine_result::kDone : engine_result::kFileError;
}

void CDiskFile::Close() { file_.reset(); }

uint32_t CDiskFile::Read(void* buffer, uint32_t n) {
  if (!IsOpen()) return 0;
  uint32_t total = 0;
  auto* bytes = static_cast<unsigned char*>(buffer);
  // One read may bring fewer bytes than asked, such as 6 of 10 and then 4. End of file or an error
  // ends the loop, and the bytes that came before it still count.
  while (total < n) {
    const ssize_t got = ::read(file_->descriptor, bytes + total, n - total);
    if (got <= 0) break;
    total += static_cast<uint32_t>(got);
  }
  return total;
}

int CDiskFile::Write(const void* buffer, uint32_t n) {
  if (!IsOpen()) return engine_result::kFileNotOpen;
  // A short write counts as a failure, though the bytes it wrote stay in the file.
  const ssize_t written = ::write(file_->descriptor, buffer, n);
  return written == static_cast<ssize_t>(n) ? engine_result::kDone : engine_result::kFileError;
}

uint32_t CDiskFile::Size() {
  struct stat status {};
  if (!IsOpen() || ::fstat(file_->descriptor, &status) != 0) return 0;
  return static_cast<uint32_t>(status.st_size);
}

uint32_t CDiskFile::Tell() {
  return IsOpen() ? static_cast<uint32_t>(::lseek(file_->descriptor, 0, SEEK_CUR)) : 0;
}

void CDiskFile::Seek(int32_t distance, int origin) {
  if (IsOpen()) ::lseek(file_->descriptor, distance, origin);
}
