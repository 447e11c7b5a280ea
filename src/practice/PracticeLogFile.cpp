#include "PracticeLogFile.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include "PracticeLog.h"
#include "Scoped.h"

namespace {
constexpr char kLogFolder[] = "Halcyra";
constexpr char kLogFile[] = "practice.csv";
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// CreateFile answers INVALID_HANDLE_VALUE, not null, when it fails.
bool IsOpen(const fw::ScopedHandle& file) { return file.Get() != INVALID_HANDLE_VALUE && file; }

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of('\\');
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

// Opens what is at path, a folder too, only to look at it or remove it.
fw::ScopedHandle OpenExisting(const std::string& path, DWORD access) {
  return fw::ScopedHandle(CreateFileA(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Where the file open in handle is, every link on the way to it followed;
// empty when the platform does not say. (Wine's narrow form of the call
// miscounts its answer.)
std::wstring FinalPath(HANDLE handle) {
  constexpr DWORD kForm = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
  const DWORD size = GetFinalPathNameByHandleW(handle, nullptr, 0, kForm);
  if (size == 0) return {};
  std::wstring path(size, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(handle, path.data(), size, kForm);
  if (length == 0 || length >= size) return {};
  path.resize(length);
  return path;
}

// The program's text in the form the platform's wide calls take.
std::wstring Wide(const std::string& text) {
  const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
  if (size > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

bool SameText(const std::wstring& one, const std::wstring& other) {
  return CompareStringOrdinal(one.data(), static_cast<int>(one.size()), other.data(),
                              static_cast<int>(other.size()), TRUE) == CSTR_EQUAL;
}

// Whether the file open in handle is the file at path itself and nothing
// else: a plain file of that name in that folder, reached through no link,
// and with no other name that a write to it would change too. A folder on
// the way may be reached through a link, as a redirected profile is.
bool IsFileOfItsOwn(HANDLE handle, const std::string& path) {
  BY_HANDLE_FILE_INFORMATION info = {};
  if (!GetFileInformationByHandle(handle, &info) || info.nNumberOfLinks != 1 ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return false;
  const fw::ScopedHandle folder = OpenExisting(FolderOf(path), FILE_READ_ATTRIBUTES);
  if (!IsOpen(folder)) return false;
  std::wstring expected = FinalPath(folder.Get());
  if (expected.empty()) return false;
  if (expected.back() != L'\\') expected += L'\\';
  const std::wstring found = FinalPath(handle);
  return !found.empty() && SameText(found, expected + Wide(NameOf(path)));
}

// Whether the log at path, which is there, may be replaced: a file of its
// own that the user has not made read-only.
bool MayReplace(const std::string& path) {
  const fw::ScopedHandle file = OpenExisting(path, FILE_READ_ATTRIBUTES);
  if (!IsOpen(file) || !IsFileOfItsOwn(file.Get(), path)) return false;
  BY_HANDLE_FILE_INFORMATION info = {};
  return GetFileInformationByHandle(file.Get(), &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
}

// Removes a file of its own at path, as a write that failed half-way leaves
// one; true when nothing is there then. Anything else stays: under Wine,
// deleting a symbolic link deletes the file it leads to.
bool RemoveLeftover(const std::string& path) {
  const fw::ScopedHandle file = OpenExisting(path, DELETE | FILE_READ_ATTRIBUTES);
  if (!IsOpen(file)) return IsMissing(GetLastError());
  if (!IsFileOfItsOwn(file.Get(), path)) return false;
  FILE_DISPOSITION_INFO disposition = {TRUE};
  return SetFileInformationByHandle(file.Get(), FileDispositionInfo, &disposition, sizeof disposition) !=
         FALSE;
}

// A new file at path holding text; a name taken meanwhile, by a link that
// leads nowhere too, is refused rather than written through.
bool WriteNewFile(const std::string& path, const std::string& text) {
  if (!RemoveLeftover(path)) return false;
  const fw::ScopedHandle file(
      CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!IsOpen(file)) return false;
  DWORD written = 0;
  return WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE &&
         written == text.size() && FlushFileBuffers(file.Get()) != FALSE;
}

// The new text put in the log's place: the log's attributes stay with its
// name. A log that was not there is not made over one that came meanwhile.
bool PutInPlace(const std::string& written, const std::string& path, bool logWasThere) {
  if (!logWasThere) return MoveFileExA(written.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
  if (ReplaceFileA(path.c_str(), written.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
    return true;
  // Without a backup this failure leaves the log gone and the new text under
  // its own name.
  return GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
         MoveFileExA(written.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
}

struct Found {
  PracticeLogReading reading;
  bool there = false;
};

Found ReadLog(const std::string& path) {
  if (path.empty()) return {};
  const fw::ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!IsOpen(file)) {
    if (IsMissing(GetLastError())) return {{std::string(), false}, false};
    return {{}, true};
  }
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file.Get(), &size)) return {{}, true};
  if (size.QuadPart > static_cast<LONGLONG>(practice_log::kLargestLogBytes))
    return {{std::nullopt, true}, true};
  std::string text(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  if (!text.empty() && (!ReadFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &read, nullptr) ||
                        read != text.size()))
    return {{}, true};
  return {{std::move(text), false}, true};
}
}  // namespace

PracticeLogReading CPracticeLogFile::Read() const { return ReadLog(path_).reading; }

bool CPracticeLogFile::AddSession(const CivilDate& day, int64_t minutesTenths) const {
  const Found log = ReadLog(path_);
  if (!log.reading.text) return false;
  const std::optional<std::string> merged = practice_log::AddSession(*log.reading.text, day, minutesTenths);
  if (!merged || (log.there && !MayReplace(path_))) return false;
  const std::string folder = FolderOf(path_);
  if (!folder.empty()) CreateDirectoryA(folder.c_str(), nullptr);
  // Written beside it and then put in its place, so that a write that fails
  // half-way leaves the log as it was.
  const std::string written = path_ + ".new";
  if (WriteNewFile(written, *merged) && PutInPlace(written, path_, log.there)) return true;
  static_cast<void>(RemoveLeftover(written));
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
