#include "CommandLineReceiver.h"

#include <optional>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "CommandLinePart.h"
#include "CommandLineRecord.h"

namespace {
constexpr LRESULT kNotARequest = 0;

LRESULT ReplyWith(const command_line::Reply& reply) { return command_line::ReplyValue(reply); }
}  // namespace

LRESULT CCommandLineReceiver::OnCopyData(const COPYDATASTRUCT* record) const {
  if (record == nullptr || record->dwData != command_line::kRecordTag || record->lpData == nullptr ||
      record->cbData > command_line::kLargestRecord)
    return kNotARequest;
  const std::optional<std::vector<std::string>> arguments = command_line::DecodeArguments(
      std::string_view(static_cast<const char*>(record->lpData), record->cbData));
  if (!arguments) return kNotARequest;
  const command_line::Parsed parsed = command_line::Parse(*arguments);
  // Help and the version are the second copy's own to print.
  if (!parsed.request || parsed.request->showHelp || parsed.request->showVersion)
    return ReplyWith({command_line::Answer::kBadArguments, std::nullopt});
  return ReplyWith(commandLine_.RunCommandLine(*parsed.request));
}
