#include "PacerSettingsFile.h"

#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "UserPacerPaths.h"

namespace {
constexpr char kMissingKeyText[] = "NoIni";
constexpr DWORD kValueBufferSize = 256;

// The profile functions take a path of fewer than MAX_PATH characters; a
// longer one they cut short, and the file written is another one, elsewhere.
// Such a path stands for no file.
std::string WithinPathLimit(std::string path) { return path.size() < MAX_PATH ? path : std::string(); }

const CProfileWriter& PlatformProfileWriter() {
  static const CProfileWriter writer;
  return writer;
}
}  // namespace

bool CProfileWriter::Write(const std::string& path, const char* key, const std::string& text) const {
  return WritePrivateProfileStringA(kPacerSettingsSection, key, text.c_str(), path.c_str()) != FALSE;
}

CPacerSettingsFile::CPacerSettingsFile(std::string besidePath, const std::string& userPacersFolder)
    : CPacerSettingsFile(std::move(besidePath), userPacersFolder, PlatformProfileWriter()) {}

CPacerSettingsFile::CPacerSettingsFile(std::string besidePath, const std::string& userPacersFolder,
                                       const CProfileWriter& writer)
    : besidePath_(WithinPathLimit(std::move(besidePath))),
      userFolder_(userPacersFolder),
      userPath_(WithinPathLimit(user_pacer_paths::SettingsPath(userPacersFolder, besidePath_))),
      writer_(writer) {}

std::optional<std::string> CPacerSettingsFile::Read(const char* key) const {
  if (besidePath_.empty()) return std::nullopt;
  const std::string& path = UserFileExists() ? userPath_ : besidePath_;
  char text[kValueBufferSize] = {};
  GetPrivateProfileStringA(kPacerSettingsSection, key, kMissingKeyText, text, kValueBufferSize, path.c_str());
  if (std::strcmp(text, kMissingKeyText) == 0) return std::nullopt;
  return std::string(text);
}

void CPacerSettingsFile::Write(const std::vector<Entry>& entries) const {
  if (besidePath_.empty()) return;
  if (!UserFileExists() && WriteAll(besidePath_, entries)) return;
  if (userPath_.empty()) return;
  // Makes every missing level. Its answer is not needed: a folder that is
  // already there will do, and one that could not be made fails the writes.
  SHCreateDirectoryExA(nullptr, userFolder_.c_str(), nullptr);
  static_cast<void>(WriteAll(userPath_, entries));
}

bool CPacerSettingsFile::UserFileExists() const {
  if (userPath_.empty()) return false;
  const DWORD attributes = GetFileAttributesA(userPath_.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool CPacerSettingsFile::WriteAll(const std::string& path, const std::vector<Entry>& entries) const {
  return std::all_of(entries.begin(), entries.end(),
                     [&](const Entry& entry) { return writer_.Write(path, entry.key, entry.text); });
}

std::string UserPacerSettingsFolder() {
  char appData[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData))) return {};
  return user_pacer_paths::PacersFolder(appData);
}
