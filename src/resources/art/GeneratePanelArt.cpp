// Draws the panels' pictures into a folder: generate-panel-art FOLDER
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BmpFile.h"
#include "CloseFaces.h"
#include "PanelArt.h"

namespace {

// Returns false if opening, writing or closing fails, since the stream keeps its error state
// through all three. An existing file is replaced, but a missing folder is not created.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check has to come after it to catch a late write error.
  file.close();
  if (!file) std::fprintf(stderr, "generate-panel-art: cannot write %s\n", path.c_str());
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: generate-panel-art FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  bool written = WriteFile(folder + "options-banner.bmp", EncodeBmp24(DrawOptionsBanner()));
  // WriteFile stands left of && so that it still runs after an earlier failure; one bad file does
  // not stop the others, yet the exit code becomes 1.
  written = WriteFile(folder + "greeting-mark.bmp", EncodeBmp24(DrawGreetingMark())) && written;
  written = WriteFile(folder + "close-up.bmp", EncodeBmp4(DrawCloseFace(CloseFace::kUp))) && written;
  written = WriteFile(folder + "close-down.bmp", EncodeBmp4(DrawCloseFace(CloseFace::kDown))) && written;
  written = WriteFile(folder + "close-focus.bmp", EncodeBmp4(DrawCloseFace(CloseFace::kFocused))) && written;
  written =
      WriteFile(folder + "close-disabled.bmp", EncodeBmp4(DrawCloseFace(CloseFace::kDisabled))) && written;
  return written ? 0 : 1;
}
