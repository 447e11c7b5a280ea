#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "CommandLineRecord.h"

// The copy of the program that is already running, reached through its main
// frame.
namespace running_copy {

// A running copy answers within this time, or is taken not to answer, so a
// hung copy cannot hang a scheduled task.
inline constexpr UINT kAnswerTimeoutMs = 15000;

// The running copy's main frame; none when no copy runs.
[[nodiscard]] HWND FindMainFrame();

// Hands the arguments to the copy whose frame this is and waits for its
// answer; none when it did not answer in time or did not know the record.
[[nodiscard]] std::optional<command_line::Answer> Send(HWND frame, const std::vector<std::string>& arguments);

}  // namespace running_copy
