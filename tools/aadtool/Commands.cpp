#include "Commands.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "ContactSheet.h"
#include "EngineResult.h"
#include "FrameEncoder.h"
#include "ImageFile.h"
#include "PacerAnimation.h"
#include "PacerWriter.h"

namespace {
constexpr int kSucceeded = 0;
constexpr int kFailed = 1;
// The tool's own load result, beside the engine's.
constexpr int kNotARegularFile = -1;

constexpr uint64_t kMebibyte = uint64_t{1} << 20;

// Something that is there but is no regular file: opening a FIFO waits for a
// writer for ever, and a pipe's size reads as 0, which would cut every
// payload away. A missing file is left to the loader to report.
bool IsThereButNotAFile(const char* path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

// What the program's CAnimation::Load answers, less the GDI surface it also
// makes: the same reader, then the frame buffer for the header's size.
int LoadAsTheEngineDoes(CPacerAnimation& pacer, const char* path) {
  if (IsThereButNotAFile(path)) return kNotARegularFile;
  const int read = pacer.LoadFrames(path);
  if (read != engine_result::kDone) return read;
  return pacer.AllocateFrameBuffer() ? engine_result::kDone : engine_result::kFailed;
}

const char* Describe(int loadResult) {
  switch (loadResult) {
    case engine_result::kFailed:
      return "the frame buffer could not be made";
    case engine_result::kNotAPacerFile:
      return "not a pacer file";
    case engine_result::kPacerFileDidNotOpen:
      return "the file did not open";
    case kNotARegularFile:
      return "not a regular file";
    default:
      return "not loaded";
  }
}

int ReportLoadFailure(const char* path, int loadResult) {
  std::fprintf(stderr, "aadtool: %s: %s (result %d)\n", path, Describe(loadResult), loadResult);
  return kFailed;
}

bool WriteFile(const char* path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out.good();
}

// The image's pixels premultiplied, as the pacer stores them.
std::vector<uint32_t> Premultiplied(const RgbaImage& image) {
  std::vector<uint32_t> pixels(image.rgba.size() / 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint8_t* rgba = &image.rgba[i * 4];
    pixels[i] = PremultipliedPixel(rgba[0], rgba[1], rgba[2], rgba[3]);
  }
  return pixels;
}
}  // namespace

int RunInfo(const char* pacerPath) {
  CPacerAnimation pacer;
  const int result = LoadAsTheEngineDoes(pacer, pacerPath);
  if (result == kNotARegularFile) return ReportLoadFailure(pacerPath, result);
  std::printf("result=%d width=%u height=%u frames=%u\n", result, pacer.Width(), pacer.Height(),
              pacer.FrameCount());
  return result == engine_result::kDone ? kSucceeded : kFailed;
}

int RunExpand(const char* pacerPath, const char* outPath, bool anySize) {
  CPacerAnimation pacer;
  const int result = LoadAsTheEngineDoes(pacer, pacerPath);
  if (result == kNotARegularFile) return ReportLoadFailure(pacerPath, result);
  std::printf("result=%d\n", result);
  if (result != engine_result::kDone) return kFailed;
  // Every record, however small in the file, becomes a whole frame.
  const uint64_t outBytes = uint64_t{pacer.FrameCount()} * pacer.FrameBufferBytes();
  if (outBytes > kLargestExpansionBytes && !anySize) {
    std::fprintf(stderr,
                 "aadtool: %s: %u frames of %ux%u would write %" PRIu64 " MiB, more than %" PRIu64
                 " MiB; give --any-size to write them all the same\n",
                 pacerPath, pacer.FrameCount(), pacer.Width(), pacer.Height(), outBytes / kMebibyte,
                 kLargestExpansionBytes / kMebibyte);
    return kFailed;
  }

  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  const auto* bytes = reinterpret_cast<const char*>(pacer.FrameBuffer());
  // One buffer for all frames, never cleared: each frame shows what the
  // previous ones left where it does not reach, as on screen.
  for (uint32_t i = 0; i < pacer.FrameCount() && out.good(); ++i) {
    (void)pacer.ExpandFrameAt(i);
    out.write(bytes, static_cast<std::streamsize>(pacer.FrameBufferBytes()));
  }
  out.close();
  if (out.fail()) {
    std::fprintf(stderr, "aadtool: %s: cannot write\n", outPath);
    return kFailed;
  }
  return kSucceeded;
}

int RunPack(const char* outPath, const std::vector<const char*>& framePaths) {
  std::vector<std::vector<unsigned char>> payloads;
  uint32_t width = 0;
  uint32_t height = 0;
  for (const char* path : framePaths) {
    RgbaImage image;
    if (!ReadPng(path, image)) {
      std::fprintf(stderr, "aadtool: %s: cannot read as PNG\n", path);
      return kFailed;
    }
    if (payloads.empty()) {
      width = image.width;
      height = image.height;
    } else if (image.width != width || image.height != height) {
      std::fprintf(stderr, "aadtool: %s is %ux%u, the first frame is %ux%u\n", path, image.width,
                   image.height, width, height);
      return kFailed;
    }
    const std::vector<uint32_t> pixels = Premultiplied(image);
    payloads.push_back(EncodeFrame(pixels.data(), pixels.size()));
  }

  // The program could not make a frame buffer for a larger frame.
  std::vector<unsigned char> file;
  if (!CPacerAnimation::IsDrawableSize(PacerSize{width, height}) ||
      !BuildPacerFile(width, height, payloads, file)) {
    std::fprintf(stderr, "aadtool: these frames are too large for a pacer file\n");
    return kFailed;
  }
  if (!WriteFile(outPath, file)) {
    std::fprintf(stderr, "aadtool: %s: cannot write\n", outPath);
    return kFailed;
  }
  return kSucceeded;
}

int RunSheet(const char* pacerPath, const char* pngPath) {
  CPacerAnimation pacer;
  const int result = LoadAsTheEngineDoes(pacer, pacerPath);
  if (result != engine_result::kDone) return ReportLoadFailure(pacerPath, result);
  if (!CContactSheet::CanHold(pacer.Width(), pacer.Height(), pacer.FrameCount())) {
    std::fprintf(stderr,
                 "aadtool: %s: %ux%u x %u frames cannot be drawn as one picture of at most %" PRIu64 " MiB\n",
                 pacerPath, pacer.Width(), pacer.Height(), pacer.FrameCount(),
                 CContactSheet::kLargestBytes / kMebibyte);
    return kFailed;
  }

  CContactSheet sheet(pacer.Width(), pacer.Height(), pacer.FrameCount());
  for (uint32_t i = 0; i < pacer.FrameCount(); ++i) {
    (void)pacer.ExpandFrameAt(i);
    sheet.Place(i, pacer.FrameBuffer());
  }
  if (!WriteRgbPng(pngPath, sheet.Width(), sheet.Height(), sheet.Rgb())) {
    std::fprintf(stderr, "aadtool: %s: cannot write\n", pngPath);
    return kFailed;
  }
  return kSucceeded;
}
