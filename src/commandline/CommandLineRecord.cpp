#include "CommandLineRecord.h"

namespace command_line {

namespace {

// The answer takes the reply's low byte; the refusing dialog, counted from 1,
// the byte above it.
constexpr std::intptr_t kDialogUnit = 0x100;

std::string PacerNamesText(const std::vector<std::string>& names) {
  if (names.empty()) return "There are no pacers.\n";
  std::string text = "The pacers are";
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? " \"" : ", \"") + names[i] + "\"";
  return text + ".\n";
}

std::string PatternNamesText(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  std::string text = "The patterns are";
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? " \"" : ", \"") + names[i] + "\"";
  return text + ".\n";
}

}  // namespace

std::string EncodeArguments(const std::vector<std::string>& arguments) {
  std::string record;
  for (const std::string& argument : arguments) {
    record += argument;
    record += '\0';
  }
  return record;
}

std::optional<std::vector<std::string>> DecodeArguments(std::string_view record) {
  if (record.empty() || record.size() > kLargestRecord || record.back() != '\0') return std::nullopt;
  std::vector<std::string> arguments;
  std::size_t start = 0;
  while (start < record.size()) {
    // The closing zero byte checked above means find succeeds from every start inside the record.
    // An empty argument survives: for "a", zero, zero, the ends are 1 and 2, giving "a" and an
    // empty string.
    const std::size_t end = record.find('\0', start);
    arguments.emplace_back(record.substr(start, end - start));
    start = end + 1;
  }
  return arguments;
}

std::intptr_t ReplyValue(const Reply& reply) {
  const std::intptr_t dialog = reply.openDialog ? static_cast<std::intptr_t>(*reply.openDialog) + 1 : 0;
  return static_cast<std::intptr_t>(reply.answer) + dialog * kDialogUnit;
}

std::optional<Reply> ReplyOf(std::intptr_t value) {
  if (value < 0) return std::nullopt;
  const std::intptr_t dialog = value / kDialogUnit;
  const auto answer = static_cast<Answer>(value % kDialogUnit);
  switch (answer) {
    case Answer::kApplied:
    case Answer::kBadArguments:
    case Answer::kUnknownShape:
    case Answer::kUnknownPattern:
      if (dialog != 0) return std::nullopt;
      return Reply{answer, std::nullopt};
    case Answer::kDialogOpen:
      if (dialog < 1 || dialog > kDialogCount) return std::nullopt;
      return Reply{answer, static_cast<Dialog>(dialog - 1)};
  }
  return std::nullopt;
}

int ExitStatusFor(const std::optional<Reply>& reply) {
  if (!reply) return kExitNoAnswer;
  switch (reply->answer) {
    case Answer::kApplied:
      return kExitApplied;
    case Answer::kBadArguments:
    case Answer::kUnknownShape:
    case Answer::kUnknownPattern:
      return kExitBadArguments;
    case Answer::kDialogOpen:
      return kExitDialogOpen;
  }
  return kExitNoAnswer;
}

std::string BadArgumentsText(const std::string& error) {
  return "Halcyra: " + error + ".\nRun \"Halcyra --help\" for the options.\n";
}

std::string RefusalText(const Parsed& parsed) {
  return parsed.showUsage ? UsageText() : BadArgumentsText(parsed.error);
}

std::string AnswerText(const std::optional<Reply>& reply, const Request& request,
                       const std::vector<std::string>& knownNames) {
  if (!reply) return "Halcyra: the running copy did not answer in time.\n";
  switch (reply->answer) {
    case Answer::kApplied:
      return {};
    case Answer::kBadArguments:
      return "Halcyra: the running copy refused the arguments; nothing was changed.\n";
    case Answer::kUnknownShape:
      return "Halcyra: no pacer is named \"" + request.shapeName.value_or(std::string()) +
             "\"; nothing was changed.\n" + PacerNamesText(knownNames);
    case Answer::kUnknownPattern:
      return "Halcyra: no pattern is named \"" + request.patternName.value_or(std::string()) +
             "\"; nothing was changed.\n" + PatternNamesText(knownNames);
    case Answer::kDialogOpen:
      return std::string("Halcyra: ") + (reply->openDialog ? DialogName(*reply->openDialog) : "A dialog") +
             " is open; close it and try again. Nothing was changed.\n";
  }
  return {};
}

}  // namespace command_line
