#include "ConsoleOutput.h"

namespace {

bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

void WriteTo(HANDLE handle, const std::string& text) {
  if (!Usable(handle)) return;
  // Windows' own line ends, for a console and for a file alike.
  std::string lines;
  for (const char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  DWORD written = 0;
  WriteFile(handle, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
}

}  // namespace

CConsoleOutput::CConsoleOutput()
    : output_(GetStdHandle(STD_OUTPUT_HANDLE)), error_(GetStdHandle(STD_ERROR_HANDLE)) {
  if (Usable(output_) && Usable(error_)) return;
  // A program built for windows gets no console of its own; it writes to
  // the one its caller runs in.
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  console_.Reset(CreateFileA("CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr));
  if (!Usable(output_)) output_ = console_.Get();
  if (!Usable(error_)) error_ = console_.Get();
}

void CConsoleOutput::Write(const std::string& text) const { WriteTo(output_, text); }

void CConsoleOutput::WriteError(const std::string& text) const { WriteTo(error_, text); }
