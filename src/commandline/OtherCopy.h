#pragma once

#include <optional>

#include "CommandLine.h"

// What a start finds of another copy of the program in its session, and what
// it does about it. Only one copy runs; a later one hands its request to that
// one and ends.
namespace command_line {

struct OtherCopy {
  // The running copy's main frame, which answers requests.
  bool frameFound = false;
  // Another copy holds the session's lock and showed no frame in the time
  // given: it is stuck in its start or its end.
  bool lockHeldElsewhere = false;
  // Some window carries the main frame's title: another program's, or a copy
  // without a frame of the program's own kind.
  bool titleTaken = false;
};

enum class StartOutcome {
  // This copy is the program, with the request, if any, to carry out.
  kRun,
  // The request goes to the running copy, whose answer is this copy's.
  kForward,
  // Nothing was asked, or nothing runs that --exit could end: status 0.
  kEndSilently,
  // A request that no copy can take: status 1, as an unanswered one.
  kEndUnanswered,
};

// request is none for a start without arguments.
[[nodiscard]] StartOutcome OutcomeOf(const OtherCopy& found, const std::optional<Request>& request);

}  // namespace command_line
