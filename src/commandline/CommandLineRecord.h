#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BlockingDialogs.h"
#include "CommandLine.h"

// How a second copy hands its arguments to the running one: a WM_COPYDATA
// record that the running copy answers with what it did. The record comes
// from outside the program, so it is checked before it is read.
namespace command_line {

// The record's dwData: it marks a request of this program's command line.
inline constexpr std::uintptr_t kRecordTag = 0x48434C31;
// A longer record is refused unread; real arguments are far shorter.
inline constexpr std::size_t kLargestRecord = 32 * 1024;

// The running copy's answer, as its window procedure returns it. A window
// that does not know the record answers 0, which is none of these.
enum class Answer : std::intptr_t {
  kApplied = 1,
  kBadArguments,
  kUnknownShape,
  kDialogOpen,
  kUnknownPattern
};

// What the running copy did with a request.
struct Reply {
  Answer answer = Answer::kApplied;
  // With kDialogOpen: the dialog that refused the request.
  std::optional<Dialog> openDialog;
  bool operator==(const Reply&) const = default;
};

// The second copy's exit status.
inline constexpr int kExitApplied = 0;
inline constexpr int kExitNoAnswer = 1;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitDialogOpen = 3;

// Each argument followed by a zero byte.
[[nodiscard]] std::string EncodeArguments(const std::vector<std::string>& arguments);
// The arguments of a record; none unless it holds at least one, is no longer
// than kLargestRecord and ends with a zero byte.
[[nodiscard]] std::optional<std::vector<std::string>> DecodeArguments(std::string_view record);

// The reply as the running copy's window procedure returns it: the answer,
// and above it the dialog that refused the request.
[[nodiscard]] std::intptr_t ReplyValue(const Reply& reply);
// The reply a returned value stands for; none for 0 or a value no reply has.
[[nodiscard]] std::optional<Reply> ReplyOf(std::intptr_t value);
// None: the running copy did not answer.
[[nodiscard]] int ExitStatusFor(const std::optional<Reply>& reply);

// The lines the caller's console is given.
[[nodiscard]] std::string BadArgumentsText(const std::string& error);
// What a start whose arguments were refused prints: what was wrong, or the
// usage when help was asked for among them.
[[nodiscard]] std::string RefusalText(const Parsed& parsed);
// Empty for an answer that needs no words. knownNames are the names a shape
// (or a pattern) can be chosen by, listed when the request's shape (or
// pattern) was none of them.
[[nodiscard]] std::string AnswerText(const std::optional<Reply>& reply, const Request& request,
                                     const std::vector<std::string>& knownNames);

}  // namespace command_line
