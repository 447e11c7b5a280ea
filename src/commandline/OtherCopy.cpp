#include "OtherCopy.h"

namespace command_line {

StartOutcome OutcomeOf(const OtherCopy& found, const std::optional<Request>& request) {
  if (found.frameFound) return request ? StartOutcome::kForward : StartOutcome::kEndSilently;
  if (!request)
    return found.lockHeldElsewhere || found.titleTaken ? StartOutcome::kEndSilently : StartOutcome::kRun;
  // A copy of the program's own that holds the lock but never showed a frame
  // cannot take the request, nor be ended.
  if (found.lockHeldElsewhere) return StartOutcome::kEndUnanswered;
  // No copy of the program runs that could be ended, and none is started to
  // end it; a window that only carries the title is no copy of the program.
  if (request->exitProgram) return StartOutcome::kEndSilently;
  // Any other request would be lost to that window, or to a second copy.
  return found.titleTaken ? StartOutcome::kEndUnanswered : StartOutcome::kRun;
}

}  // namespace command_line
