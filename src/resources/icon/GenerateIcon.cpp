// Draws the application icon: generate-icon OUTPUT.ico
#include <cstdio>
#include <fstream>

#include "IcoFile.h"
#include "MarkArt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: generate-icon OUTPUT.ico\n", stderr);
    return 2;
  }
  // The sizes the shell asks for: the tray's small icon and the large one.
  const std::vector<std::uint8_t> bytes = EncodeIcoFile({DrawHalcyraMark(16), DrawHalcyraMark(32)});
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "generate-icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
