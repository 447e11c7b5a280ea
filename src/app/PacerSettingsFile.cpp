/*
 * Reads and writes one pacer's keys through the platform's profile functions, with a marker text
 * standing in for a missing key.
 */
#include "PacerSettingsFile.h"

#include <windows.h>

#include <cstring>

namespace {
constexpr char kMissingKeyText[] = "NoIni";
constexpr DWORD kValueBufferSize = 256;
}  // namespace

std::optional<std::string> CPacerSettingsFile::Read(const char* key) const {
  if (path_.empty()) return std::nullopt;
  char text[kValueBufferSize] = {};
  // A present but empty key gives an empty text, not none; a text beyond 255 characters is cut
  // there.
  GetPrivateProfileStringA(kPacerSettingsSection, key, kMissingKeyText, text, kValueBufferSize,
                           path_.c_str());
  if (std::strcmp(text, kMissingKeyText) == 0) return std::nullopt;
  return std::string(text);
}

void CPacerSettingsFile::Write(const char* key, const std::string& text) const {
  if (path_.empty()) return;
  WritePrivateProfileStringA(kPacerSettingsSection, key, text.c_str(), path_.c_str());
}
