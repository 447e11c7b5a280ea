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
  for (std::intptr_t reply = 0; reply <= 6; ++reply)
    static_cast<void>(command_line::AnswerText(command_line::AnswerOf(reply), request,
                                               command_line::PacerNames(kThumbnails)));
  return 0;
}
