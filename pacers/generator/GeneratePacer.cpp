// Draws one shipped pacer: its frames as PNG files, ready for the pacer tool to
// pack, and its thumbnail for the shape list.
//
//   generate-pacer NAME OUTDIR
//
// writes OUTDIR/NAME/frame_000.png ... (the folder is emptied first, so no
// frame of an earlier, longer design stays behind) and then, last, so that
// the build can take it as the mark of a finished run,
// OUTDIR/thumb_NAME.bmp.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "Canvas.h"
#include "ImageFile.h"
#include "PacerDesigns.h"

namespace {

namespace fs = std::filesystem;

// The thumbnail fills its row of the shape list, whose picture cell is
// 204 x 36, and sits on the list's white background.
constexpr int kThumbnailWidth = 200;
constexpr int kThumbnailHeight = 32;
constexpr Colour kListBackground = Rgb(0xFFFFFF);

bool WriteFrames(const PacerDesign& design, const fs::path& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
  if (!error) fs::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), error.message().c_str());
    return false;
  }
  for (int frame = 0; frame < design.frameCount; ++frame) {
    Canvas canvas(design.width, design.height);
    design.draw(canvas, Breath(frame, design.frameCount));
    // The pacer window shows nothing beyond the frame, so a shape that
    // reaches its edge would be seen cut off.
    if (!canvas.EdgesAreClear()) {
      std::fprintf(stderr, "frame %d of \"%.*s\" reaches the edge of its %d x %d frame\n", frame,
                   static_cast<int>(design.name.size()), design.name.data(), design.width, design.height);
      return false;
    }
    char fileName[32];
    std::snprintf(fileName, sizeof fileName, "frame_%03d.png", frame);
    // Straight alpha, as the pacer tool takes its frames.
    const fs::path path = folder / fileName;
    if (!WriteRgbaPng(path.c_str(), canvas.Width(), canvas.Height(), canvas.StraightRgba())) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}

// The pacer with the breath fully in, scaled to fit the thumbnail and centred.
bool WriteThumbnail(const PacerDesign& design, const fs::path& path) {
  const double scale = std::min(static_cast<double>(kThumbnailWidth) / design.width,
                                static_cast<double>(kThumbnailHeight) / design.height);
  const Point offset{(kThumbnailWidth - design.width * scale) / 2.0,
                     (kThumbnailHeight - design.height * scale) / 2.0};
  Canvas canvas(kThumbnailWidth, kThumbnailHeight, scale, offset);
  canvas.Clear(kListBackground);
  design.draw(canvas, 1.0);
  // Cleared to the opaque background, it loses nothing with its alpha.
  if (!WriteRgbBmp(path.c_str(), canvas.Width(), canvas.Height(), canvas.OpaqueRgb())) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

void PrintUsage() {
  std::fprintf(stderr, "usage: generate-pacer NAME OUTDIR\nnames:");
  for (const PacerDesign& design : PacerDesigns()) {
    std::fprintf(stderr, " \"%.*s\"", static_cast<int>(design.name.size()), design.name.data());
  }
  std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
  const PacerDesign* design = argc == 3 ? FindPacerDesign(argv[1]) : nullptr;
  if (design == nullptr) {
    PrintUsage();
    return 2;
  }
  const fs::path outFolder = argv[2];
  const std::string name(design->name);
  if (!WriteFrames(*design, outFolder / name)) return 1;
  return WriteThumbnail(*design, outFolder / ("thumb_" + name + ".bmp")) ? 0 : 1;
}
