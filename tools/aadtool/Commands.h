#pragma once

#include <cstdint>
#include <vector>

// What expand writes at most without being told to go past it.
inline constexpr uint64_t kLargestExpansionBytes = uint64_t{1} << 30;

// The tool's commands. Each answers the process's exit status: 0 done, 1 the
// input could not be used or the output not written.
int RunInfo(const char* pacerPath);
// Refuses to write more than kLargestExpansionBytes unless anySize is set.
int RunExpand(const char* pacerPath, const char* outPath, bool anySize);
int RunPack(const char* outPath, const std::vector<const char*>& framePaths);
int RunSheet(const char* pacerPath, const char* pngPath);
