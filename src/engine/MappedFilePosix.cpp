#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "EngineUtil.h"

struct CMappedFile::Mapping {
  Mapping(void* mappedView, size_t mappedSize) : view(mappedView), size(mappedSize) {}
  ~Mapping() { ::munmap(view, size); }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;

  void* view;
  size_t size;
};

CMappedFile::CMappedFile() = default;
CMappedFile::~CMappedFile() = default;

int CMappedFile::Open(const char* path) {
  if (IsOpen()) return engine_result::kDone;
  const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return engine_result::kFileError;
  struct stat status {};
  void* view = MAP_FAILED;
  // A regular file only, as the Windows side takes only a disk file; an empty
  // one has no mapping. The mapping stays when the descriptor goes.
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
      static_cast<uint64_t>(status.st_size) <= UINT32_MAX)
    view = ::mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_SHARED, descriptor, 0);
  ::close(descriptor);
  if (view == MAP_FAILED) return engine_result::kFileError;
  mapping_ = std::make_unique<Mapping>(view, static_cast<size_t>(status.st_size));
  bytes_ = static_cast<const unsigned char*>(view);
  size_ = static_cast<uint32_t>(status.st_size);
  position_ = 0;
  return engine_result::kDone;
}

void CMappedFile::Close() {
  mapping_.reset();
  bytes_ = nullptr;
  size_ = 0;
  position_ = 0;
}
