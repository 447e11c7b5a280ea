#pragma once

#include <filesystem>

#include "Canvas.h"

// A PNG of the canvas with straight (not premultiplied) alpha, as the pacer
// tool takes its frames.
[[nodiscard]] bool WritePng(const std::filesystem::path& path, const Canvas& canvas);

// A 24-bit BMP of the canvas; its alpha is dropped, so the canvas should have
// been cleared to an opaque background.
[[nodiscard]] bool WriteBmp(const std::filesystem::path& path, const Canvas& canvas);
