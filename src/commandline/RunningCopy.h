#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "CommandLineRecord.h"
#include "InstanceLock.h"
#include "OtherCopy.h"

// The copy of the program that is already running, reached through its main
// frame.
namespace running_copy {

// A running copy answers within this time, or is taken not to answer, so a
// hung copy cannot hang a scheduled task.
inline constexpr UINT kAnswerTimeoutMs = 15000;

// A copy that holds the session's lock shows its frame within this time,
// once it has started far enough to take requests.
inline constexpr DWORD kFrameWaitMs = 5000;

// The running copy's main frame; none when no copy runs.
[[nodiscard]] HWND FindMainFrame();

// What a start finds of another copy: it takes the session's lock, or, while
// another copy holds it, waits for that copy's frame (or for the lock, when
// that copy ends first).
[[nodiscard]] command_line::OtherCopy Meet(CInstanceLock& lock);

// Hands the arguments to the copy whose frame this is and waits for its
// answer; none when it did not answer in time or did not know the record.
[[nodiscard]] std::optional<command_line::Reply> Send(HWND frame, const std::vector<std::string>& arguments);

}  // namespace running_copy
