#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "PracticeLog.h"
#include "PracticeLogFile.h"
#include "Scoped.h"
#include "WaitUntil.h"
#include "WholeFile.h"

namespace {

constexpr CivilDate kDay{2027, 1, 4};
constexpr char kLog[] = "date,minutes,sessions\r\n2027-01-04,5.0,1\r\n";
constexpr char kLogWithSession[] = "date,minutes,sessions\r\n2027-01-04,6.0,2\r\n";
constexpr char kOther[] = "another file, not the log";

std::string TextOf(const std::string& path) {
  const fw::ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE) return "<missing>";
  std::string text(GetFileSize(file.Get(), nullptr), '\0');
  DWORD read = 0;
  ReadFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
  return text;
}

void WriteText(const std::string& path, const std::string& text) {
  WriteWholeFile(path.c_str(), text.data(), text.size());
}

// The path Wine's host system knows a Windows path by.
std::string UnixPath(const std::string& path) {
  using UnixFileName = char*(CDECL*)(LPCWSTR);
  const auto unixFileName = reinterpret_cast<UnixFileName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (unixFileName == nullptr) return {};
  wchar_t wide[MAX_PATH] = {};
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
  char* name = unixFileName(wide);
  if (name == nullptr) return {};
  std::string unixPath = name;
  HeapFree(GetProcessHeap(), 0, name);
  return unixPath;
}

// Runs a program of Wine's host system, which Wine starts as it would a
// Windows one; what it does is seen only once it is done.
void RunOnHost(const char* program, std::initializer_list<std::string> arguments) {
  std::string commandLine = program;
  for (const std::string& argument : arguments) commandLine += " \"" + argument + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started = {};
  const std::string hostProgram = std::string("Z:") + program;
  ASSERT_TRUE(CreateProcessA(hostProgram.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &started))
      << commandLine;
  const fw::ScopedHandle process(started.hProcess);
  const fw::ScopedHandle thread(started.hThread);
}

// A folder of the test's own for the log, under the temporary folder; it
// goes with everything in it, links included, by the host's own removal:
// under Wine, deleting a symbolic link deletes the file it leads to.
class PracticeLogFileTest : public ::testing::Test {
 protected:
  PracticeLogFileTest() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // A name no earlier run left behind.
    do
      folder_ = std::string(temp) + "halcyra-practice-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++made_);
    while (!CreateDirectoryA(folder_.c_str(), nullptr) && made_ < 1000);
  }
  ~PracticeLogFileTest() override {
    const std::string unixFolder = UnixPath(folder_);
    if (!unixFolder.empty()) RunOnHost("/bin/rm", {"-rf", unixFolder});
    WaitUntil([&] { return GetFileAttributesA(folder_.c_str()) == INVALID_FILE_ATTRIBUTES; }, 5000);
  }

  std::string Path(const char* name) const { return folder_ + "\\" + name; }
  std::string LogPath() const { return Path("practice.csv"); }
  // A symbolic link at link to target, made by the host system: Wine's own
  // call for one makes nothing.
  void MakeSymbolicLink(const std::string& target, const std::string& link) const {
    RunOnHost("/bin/ln", {"-s", UnixPath(target), UnixPath(folder_) + "/" + link.substr(folder_.size() + 1)});
    ASSERT_TRUE(WaitUntil([&] { return GetFileAttributesA(link.c_str()) != INVALID_FILE_ATTRIBUTES; }, 5000));
  }
  [[nodiscard]] bool AddSession() const { return CPracticeLogFile(LogPath()).AddSession(kDay, 10); }

  std::string folder_;
  static inline int made_ = 0;
};

TEST_F(PracticeLogFileTest, ASessionReplacesTheLogAndALeftoverOfAWriteThatFailedGoes) {
  EXPECT_TRUE(CPracticeLogFile(LogPath()).AddSession(kDay, 50)) << "a first session makes the log";
  EXPECT_EQ(TextOf(LogPath()), kLog);
  WriteText(LogPath() + ".new", "left over");
  EXPECT_TRUE(AddSession());
  EXPECT_EQ(TextOf(LogPath()), kLogWithSession);
  EXPECT_EQ(GetFileAttributesA((LogPath() + ".new").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(PracticeLogFileTest, AReadOnlyLogIsNotWrittenAndKeepsItsAttribute) {
  WriteText(LogPath(), kLog);
  SetFileAttributesA(LogPath().c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(AddSession());
  EXPECT_EQ(TextOf(LogPath()), kLog);
  EXPECT_NE(GetFileAttributesA(LogPath().c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(GetFileAttributesA((LogPath() + ".new").c_str()), INVALID_FILE_ATTRIBUTES)
      << "nothing left beside it";
  SetFileAttributesA(LogPath().c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(PracticeLogFileTest, NoLinkIsEverWrittenThroughToAnotherFile) {
  const std::string other = Path("other.txt");
  const struct {
    const char* link;
    bool symbolic;
  } kLinks[] = {
      {"practice.csv", false},
      {"practice.csv", true},
      {"practice.csv.new", false},
      {"practice.csv.new", true},
  };
  for (const auto& link : kLinks) {
    SCOPED_TRACE(std::string(link.link) + (link.symbolic ? ", symbolic" : ", hard"));
    WriteText(other, kOther);
    if (std::string(link.link) == "practice.csv.new") WriteText(LogPath(), kLog);
    if (link.symbolic) {
      ASSERT_NO_FATAL_FAILURE(MakeSymbolicLink(other, Path(link.link)));
    } else {
      ASSERT_TRUE(CreateHardLinkA(Path(link.link).c_str(), other.c_str(), nullptr));
    }
    EXPECT_FALSE(AddSession());
    EXPECT_EQ(TextOf(other), kOther);
    if (std::string(link.link) == "practice.csv.new") {
      EXPECT_EQ(TextOf(LogPath()), kLog);
    }
    RunOnHost("/bin/rm", {"-f", UnixPath(Path(link.link)), UnixPath(LogPath()), UnixPath(other)});
    ASSERT_TRUE(WaitUntil(
        [&] {
          // All three: the next case writes the other file again, which
          // the host's removal must not find still to do.
          return GetFileAttributesA(Path(link.link).c_str()) == INVALID_FILE_ATTRIBUTES &&
                 GetFileAttributesA(LogPath().c_str()) == INVALID_FILE_ATTRIBUTES &&
                 GetFileAttributesA(other.c_str()) == INVALID_FILE_ATTRIBUTES;
        },
        5000));
  }
}

TEST_F(PracticeLogFileTest, ALogLargerThanALogCanBeIsNeitherReadNorWritten) {
  std::string large = kLog;
  large.resize(practice_log::kLargestLogBytes + 1, '#');
  WriteText(LogPath(), large);
  const PracticeLogReading reading = CPracticeLogFile(LogPath()).Read();
  EXPECT_TRUE(reading.tooLarge);
  EXPECT_FALSE(reading.text.has_value());
  EXPECT_FALSE(AddSession());
  EXPECT_EQ(TextOf(LogPath()), large);
  large = "date,minutes,sessions\r\n";
  large.resize(practice_log::kLargestLogBytes - 8, '#');
  WriteText(LogPath(), large);
  EXPECT_FALSE(CPracticeLogFile(LogPath()).Read().tooLarge);
  EXPECT_FALSE(AddSession()) << "a session's row would take it past the limit";
  EXPECT_EQ(TextOf(LogPath()).size(), large.size());
}

}  // namespace
