#pragma once

#include <vector>

// The tool's commands. Each answers the process's exit status: 0 done, 1 the
// input could not be used or the output not written.
int RunInfo(const char* pacerPath);
int RunExpand(const char* pacerPath, const char* outPath);
int RunPack(const char* outPath, const std::vector<const char*>& framePaths);
int RunSheet(const char* pacerPath, const char* pngPath);
