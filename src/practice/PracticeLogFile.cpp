/*
 * Keeps the practice log on disk and finds its path and today's date; what the rows mean is left
 * to practice_log. Adding a session reads the whole log, builds the new text in memory, writes
 * that to a file beside the log and moves it over the log. A log that is there but cannot be read
 * stops the addition before anything is written.
 */
#include "PracticeLogFile.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include "PracticeLog.h"
#include "Scoped.h"

namespace {
constexpr char kLogFolder[] = "Halcyra";
constexpr char kLogFile[] = "practice.csv";
// A log this large is no log of days; it is neither read nor written over.
constexpr LONGLONG kLargestLog = 4 * 1024 * 1024;

// CreateFile answers INVALID_HANDLE_VALUE, not null, when it fails.
bool IsOpen(const fw::ScopedHandle& file) { return file.Get() != INVALID_HANDLE_VALUE && file; }

std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of('\\');
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

bool WriteWhole(const std::string& path, const std::string& text) {
  // Nobody else can open the file while it is written, and CREATE_ALWAYS empties one left over
  // from an earlier attempt.
  const fw::ScopedHandle file(
      CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!IsOpen(file)) return false;
  DWORD written = 0;
  // A short write counts as a failure. The flush comes before the caller's move, so that the log
  // is not replaced by data still waiting to reach the disk.
  return WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE &&
         written == text.size() && FlushFileBuffers(file.Get()) != FALSE;
}
}  // namespace

std::optional<std::string> CPracticeLogFile::ReadText() const {
  if (path_.empty()) return std::nullopt;
  const fw::ScopedHandle file(CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!IsOpen(file)) {
    const DWORD error = GetLastError();
    // Only a missing file or folder counts as an empty log. Denied access or a file held by
    // another program gives none, or AddSession would replace rows it never saw.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::string();
    return std::nullopt;
  }
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > kLargestLog) return std::nullopt;
  std::string text(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  // A short read must fail too, since the rest of the text would be zero characters and AddSession
  // would write them back.
  if (!text.empty() && (!ReadFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &read, nullptr) ||
                        read != text.size()))
    return std::nullopt;
  return text;
}

bool CPracticeLogFile::AddSession(const CivilDate& day, int64_t minutesTenths) const {
  const std::optional<std::string> text = ReadText();
  if (!text) return false;
  const std::string folder = FolderOf(path_);
  // The result is not needed: the call also fails when the folder exists, and if the folder is
  // really missing the write below fails.
  if (!folder.empty()) CreateDirectoryA(folder.c_str(), nullptr);
  // Written beside it and then put in its place, so that a write that fails
  // half-way leaves the log as it was.
  const std::string written = path_ + ".new";
  if (!WriteWhole(written, practice_log::AddSession(*text, day, minutesTenths))) {
    DeleteFileA(written.c_str());
    return false;
  }
  // The log usually exists already, and without MOVEFILE_REPLACE_EXISTING the move would then
  // fail.
  if (MoveFileExA(written.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  DeleteFileA(written.c_str());
  return false;
}

std::string PracticeLogPath() {
  char appData[MAX_PATH] = {};
  // With an empty path ReadText gives none, so no session is written.
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData))) return {};
  std::string folder = appData;
  if (folder.empty()) return {};
  if (folder.back() != '\\') folder += '\\';
  return folder + kLogFolder + "\\" + kLogFile;
}

CivilDate LocalToday() {
  SYSTEMTIME now = {};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay};
}
