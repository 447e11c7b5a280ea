#pragma once

// Result codes shared by the engine's operations. Plain integers: callers
// compare them with these names, and yes-or-no operations answer 1 or 0.
namespace engine_result {
constexpr int kFailed = 0;
constexpr int kDone = 1;
constexpr int kFileNotOpen = 2;
constexpr int kNotAPacerFile = 4;
constexpr int kOutOfMemory = 5;
constexpr int kFileError = 6;
constexpr int kCapacityTooSmall = 8;
constexpr int kNoWindow = 10;
constexpr int kNoAnimation = 11;
constexpr int kSymbolHandlerFailed = 1000;
constexpr int kPacerFileDidNotOpen = 3000;
}  // namespace engine_result
