#include "RunningCopy.h"

#include "AppTitles.h"

namespace running_copy {

namespace {
// How long each look for the frame waits on the lock.
constexpr DWORD kLookIntervalMs = 50;
}  // namespace

HWND FindMainFrame() { return FindWindowA(kMainFrameClass, kMainFrameTitle); }

command_line::OtherCopy Meet(CInstanceLock& lock) {
  command_line::OtherCopy found;
  if (!lock.Take(0)) {
    const ULONGLONG start = GetTickCount64();
    do {
      if (FindMainFrame() != nullptr) {
        found.frameFound = true;
        return found;
      }
      if (GetTickCount64() - start >= kFrameWaitMs) {
        found.lockHeldElsewhere = true;
        return found;
      }
    } while (!lock.Take(kLookIntervalMs));
  }
  found.frameFound = FindMainFrame() != nullptr;
  // No class name: any top-level window with this title counts, hidden ones too.
  found.titleTaken = FindWindowA(nullptr, kMainFrameTitle) != nullptr;
  return found;
}

std::optional<command_line::Reply> Send(HWND frame, const std::vector<std::string>& arguments) {
  std::string record = command_line::EncodeArguments(arguments);
  COPYDATASTRUCT copy{};
  copy.dwData = command_line::kRecordTag;
  copy.cbData = static_cast<DWORD>(record.size());
  copy.lpData = record.data();
  // A panel the running copy opens may come to the front: the user asked for it.
  DWORD process = 0;
  if (GetWindowThreadProcessId(frame, &process) != 0) AllowSetForegroundWindow(process);
  DWORD_PTR reply = 0;
  if (SendMessageTimeoutA(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy),
                          SMTO_ABORTIFHUNG | SMTO_BLOCK, kAnswerTimeoutMs, &reply) == 0)
    return std::nullopt;
  return command_line::ReplyOf(static_cast<std::intptr_t>(reply));
}

}  // namespace running_copy
