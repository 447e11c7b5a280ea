#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// A new, empty file in /tmp that is deleted with the object. Named apart from
// the Wine tests' TempFile.h because the Wine engine tests see this folder too.
class TempFile {
 public:
  TempFile() {
    char name[] = "/tmp/halcyra-test-XXXXXX";
    const int descriptor = mkstemp(name);
    // Thrown, it fails the test that wanted the file.
    if (descriptor < 0) throw std::runtime_error("cannot make a temporary file");
    close(descriptor);
    path_ = name;
  }
  ~TempFile() { std::remove(path_.c_str()); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const char* Path() const { return path_.c_str(); }

  // Replaces the file's contents with bytes.
  void Write(const std::vector<unsigned char>& bytes) const {
    std::ofstream(path_, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::string path_;
};
