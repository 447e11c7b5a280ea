#pragma once

// A library that marks any process loading it with a file beside it (the
// library's own path with this ending) and then ends that process with this
// code. Planted under a system library's name beside the program, it shows
// whether the loader took it from there, and a process that took it never
// runs on with a library that is not what it asked for.
inline constexpr char kLoadMarkerEnding[] = ".loaded";
inline constexpr wchar_t kLoadMarkerEndingW[] = L".loaded";
inline constexpr unsigned kLoadMarkerExitCode = 0xBAD;
