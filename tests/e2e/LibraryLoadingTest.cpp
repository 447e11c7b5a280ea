// The libraries the real program loads: none from beside it, and a symbol
// library that will not load leaves it running with its tray icon only.
// Each test runs a copy of the program in a folder of its own, so that what
// it plants there or sets for that copy reaches no other test.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "HalcyraProcess.h"
#include "LoadMarker.h"
#include "PrivateInstall.h"
#include "ProgramVocabulary.h"
#include "RegistryKey.h"
#include "UserActions.h"

namespace {

// Built beside this driver; planted under the names it is given.
constexpr char kLoadMarkerLibraryFile[] = "load_marker.dll";
constexpr char kGreetingTitle[] = "Welcome to Halcyra anxiety rescue";

std::string DriverFolder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return FolderOf(std::string(path, length));
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool RunsUnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

// Windows of the class that the process shows.
int VisibleWindowsOfProcess(DWORD processId, const char* className) {
  struct Search {
    DWORD processId;
    const char* className;
    int count;
  } search{processId, className, 0};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if (owner == s->processId && IsWindowVisible(window) && std::string(name) == s->className) ++s->count;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.count;
}

DWORD ProcessOf(HWND window) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  return owner;
}

// A library planted beside the program under a system library's name. shcore
// is the one that Wine takes from the program's folder in preference to its
// own (it marks it so), and shell32 and shlwapi pull it in: loaded with the
// program, before WinMain restricts the search, they would take the planted
// one.
TEST(LibraryLoadingTest, ALibraryPlantedBesideTheProgramDoesNotRunInIt) {
  ASSERT_TRUE(WindowsTitled(kMainFrameTitle).empty()) << "another copy is already running";
  PrivateInstall install;
  ASSERT_TRUE(install.CopyFrom(HalcyraProcess::ProgramFile(), "planted"));
  const std::string planted = install.Folder() + "\\shcore.dll";
  ASSERT_TRUE(CopyFileA((DriverFolder() + "\\" + kLoadMarkerLibraryFile).c_str(), planted.c_str(), FALSE));
  const std::string marker = planted + kLoadMarkerEnding;

  HalcyraProcess program(install.ProgramPath());
  ASSERT_TRUE(program.Start());
  // The tray icon is the shell's: once it is there, the shell's libraries are
  // loaded. A program that took the planted library has ended by then.
  HWND frame = nullptr;
  WaitUntil(
      [&] {
        const std::vector<HWND> frames = WindowsTitled(kMainFrameTitle);
        frame = frames.size() == 1 ? frames.front() : nullptr;
        return !program.IsRunning() || (frame != nullptr && TrayIconExists(frame));
      },
      kStartTimeoutMs);
  EXPECT_FALSE(FileExists(marker)) << "the library planted as " << planted << " ran inside the program";
  ASSERT_TRUE(program.IsRunning());
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(ExitProgram(program, frame));
}

// Wine's own override for one program, by its file name, refusing the symbol
// library as a missing or broken one would: the loader answers that it is not
// there. Removed again when the test ends.
class RefusedSymbolLibrary {
 public:
  explicit RefusedSymbolLibrary(const std::string& programName)
      : path_("Software\\Wine\\AppDefaults\\" + programName) {
    const CRegistryKey overrides =
        CRegistryKey::Create(HKEY_CURRENT_USER, (path_ + "\\DllOverrides").c_str());
    // An empty load order: neither Wine's library nor any other.
    refused_ = overrides && RegSetValueExA(overrides.Get(), "dbghelp", 0, REG_SZ,
                                           reinterpret_cast<const BYTE*>(""), 1) == ERROR_SUCCESS;
  }
  ~RefusedSymbolLibrary() { CRegistryKey::DeleteTree(HKEY_CURRENT_USER, path_.c_str()); }
  RefusedSymbolLibrary(const RefusedSymbolLibrary&) = delete;
  RefusedSymbolLibrary& operator=(const RefusedSymbolLibrary&) = delete;

  bool Refused() const { return refused_; }

 private:
  std::string path_;
  bool refused_ = false;
};

// The engine does not start without its symbol handler: the program runs on
// with its tray icon and its greeting, no pacer and no message of its own.
TEST(LibraryLoadingTest, WithTheSymbolLibraryRefusedTheTrayIconShowsAndNoPacerStarts) {
  if (!RunsUnderWine()) GTEST_SKIP() << "the library is refused through Wine's own overrides";
  ASSERT_TRUE(WindowsTitled(kMainFrameTitle).empty()) << "another copy is already running";
  // A program file name of its own, so that the override reaches no other
  // copy even when a run is cut short.
  constexpr char kProgramName[] = "HalcyraWithoutSymbols.exe";
  PrivateInstall install;
  ASSERT_TRUE(install.CopyFrom(HalcyraProcess::ProgramFile(), "refused", kProgramName));
  const RefusedSymbolLibrary refused(kProgramName);
  ASSERT_TRUE(refused.Refused());
  EnsureStore();
  const KeptValue keptGreeting("DisplayGreeting");
  const KeptValue keptPacer("LastPacerRun");
  WriteStoreValue("DisplayGreeting", "1");
  WriteStoreValue("LastPacerRun", "long blue bar.aad");

  HalcyraProcess program(install.ProgramPath());
  ASSERT_TRUE(program.Start());
  const HWND frame = WaitForOneMainFrame();
  ASSERT_NE(frame, nullptr);
  // The greeting comes after the start-up pacer's turn.
  ASSERT_NE(WaitForWindowTitled(kGreetingTitle), nullptr);
  EXPECT_TRUE(TrayIconExists(frame));
  EXPECT_EQ(FindWindowA(kPacerWindowClass, nullptr), nullptr) << "a pacer window was made";
  EXPECT_EQ(VisibleWindowsOfProcess(ProcessOf(frame), "#32770"), 1) << "a message besides the greeting";
  EXPECT_TRUE(ExitProgram(program, frame));
}

}  // namespace
