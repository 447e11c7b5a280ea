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
  // The sizes the shell asks for: the tray's small icon at 100 %, 125 %,
  // 150 %, 200 %, 250 % and 300 % scaling (16 to 48), which is also the large
  // icon at 100 % and 150 % (32, 48). Each is drawn at its size, never scaled.
  std::vector<SquareImage> images;
  for (const int size : {16, 20, 24, 32, 40, 48}) images.push_back(DrawHalcyraMark(size));
  const std::vector<std::uint8_t> bytes = EncodeIcoFile(images);
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "generate-icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
