// Feeds arbitrary bytes to the running copy's reading of a second copy's
// record, as its main frame receives one from any program: the record's
// arguments, their parse, and what a request would choose and apply.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "CommandLineRecord.h"

namespace {
const std::vector<std::string> kThumbnails = {"C:\\P\\thumb_long blue bar.bmp", "C:\\P\\thumbX.bmp",
                                              "C:\\P\\thumb_Teal Circle.bmp", "thumb"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view record(reinterpret_cast<const char*>(data), size);
  const std::optional<std::vector<std::string>> arguments = command_line::DecodeArguments(record);
  if (!arguments) return 0;
  const command_line::Parsed parsed = command_line::Parse(*arguments);
  if (!parsed.request) {
    static_cast<void>(command_line::RefusalText(parsed));
    return 0;
  }
  const command_line::Request& request = *parsed.request;
  if (request.shapeName) static_cast<void>(command_line::PacerNamed(kThumbnails, *request.shapeName));
  if (request.mode) static_cast<void>(command_line::ModePrefix(*request.mode));
  static_cast<void>(command_line::AppearanceAfterOk({537, 150, 80, true}, request));
  // Every reply a running copy can give, and some it cannot: each answer with
  // each dialog, and with none and one past the last.
  for (std::intptr_t dialog = 0; dialog <= command_line::kDialogCount + 1; ++dialog)
    for (std::intptr_t answer = 0; answer <= 6; ++answer)
      static_cast<void>(command_line::AnswerText(command_line::ReplyOf(answer + dialog * 0x100), request,
                                                 command_line::PacerNames(kThumbnails)));
  for (int dialog = 0; dialog < command_line::kDialogCount; ++dialog)
    static_cast<void>(command_line::WritesOver(static_cast<command_line::Dialog>(dialog), request));
  return 0;
}
