#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "HalcyraProcess.h"

namespace {

constexpr char kTitle[] = "Halcyra  ";
constexpr char kStoreKey[] = "SOFTWARE\\Stillwave\\Halcyra 3.0.5";
constexpr char kPacerWindowClass[] = "HalcyraAnimWndCls";
constexpr char kMissing[] = "<missing>";
constexpr UINT kExitProgramCommand = 1044;
constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kExitTimeoutMs = 10000;
constexpr UINT kSendTimeoutMs = 10000;

// Every value a first run writes but AppPath, with its text.
const std::vector<std::pair<const char*, const char*>> kFirstRunTexts = {
    {"LastPacerRun", "long blue bar.aad"},
    {"Opacity", "50"},
    {"PosnX", "50"},
    {"PosnY", "100"},
    {"ScaleX", "100"},
    {"ScaleY", "100"},
    {"MaintainAspect", "1"},
    {"Bpm", "7.5"},
    {"Inhale", "50"},
    {"Exhale", "50"},
    {"PauseIn", "0.0"},
    {"PauseEx", "0.0"},
    {"DisplayGreeting", "1"},
    {"YSM_Inhale", "50"},
    {"YSM_Exhale", "50"},
    {"YSM_PauseIn", "0.0"},
    {"YSM_PauseEx", "0.0"},
    {"MC_Inhale", "40"},
    {"MC_Exhale", "60"},
    {"MC_PauseIn", "0.0"},
    {"MC_PauseEx", "0.0"},
    {"EC_Inhale", "30"},
    {"EC_Exhale", "70"},
    {"EC_PauseIn", "5.0"},
    {"EC_PauseEx", "0.0"},
    {"RM_Inhale", "50"},
    {"RM_Exhale", "50"},
    {"RM_PauseIn", "0.0"},
    {"RM_PauseEx", "0.0"},
};

std::string StoreValue(const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kStoreKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return kMissing;
  char text[256] = {};
  DWORD size = sizeof text - 1;
  const LONG result = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
  RegCloseKey(key);
  return result == ERROR_SUCCESS ? std::string(text) : kMissing;
}

void SetStoreValue(const char* name, const std::string& text) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kStoreKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>(text.size()));
  RegCloseKey(key);
}

void DeleteStoreValue(const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kStoreKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  RegDeleteValueA(key, name);
  RegCloseKey(key);
}

std::string PacerSetting(const std::string& iniPath, const char* key) {
  char text[256] = {};
  GetPrivateProfileStringA("PacerSettings", key, kMissing, text, sizeof text, iniPath.c_str());
  return text;
}

std::set<std::string> SettingsFilesIn(const std::string& folder) {
  std::set<std::string> names;
  WIN32_FIND_DATAA found = {};
  const HANDLE search = FindFirstFileA((folder + "\\*.ini").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.insert(found.cFileName);
  while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

HWND VisiblePacerWindow() {
  HWND found = nullptr;
  EnumWindows(
      [](HWND window, LPARAM result) -> BOOL {
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if (std::strcmp(name, kPacerWindowClass) != 0 || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Each test starts the shipped program on a store without the settings key
// and a Pacers folder without settings files.
class StartupPacerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WindowsTitled(kTitle).empty()) << "another copy is already running";
    for (const std::string& name : SettingsFilesIn(pacersFolder_))
      ASSERT_TRUE(DeleteFileA((pacersFolder_ + "\\" + name).c_str())) << name;
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kStoreKey);
  }

  // Starts the program and waits for its pacer to show.
  [[nodiscard]] bool StartUntilThePacerPlays(HalcyraProcess& program) {
    return program.Start() && WaitUntil([] { return WindowsTitled(kTitle).size() == 1; }, kStartTimeoutMs) &&
           WaitUntil([] { return VisiblePacerWindow() != nullptr; }, kStartTimeoutMs);
  }
  void Exit(HalcyraProcess& program) {
    const std::vector<HWND> frames = WindowsTitled(kTitle);
    ASSERT_EQ(frames.size(), 1u);
    DWORD_PTR result = 0;
    SendMessageTimeoutA(frames.front(), WM_COMMAND, kExitProgramCommand, 0, SMTO_NORMAL, kSendTimeoutMs,
                        &result);
    DWORD code = 1;
    ASSERT_TRUE(program.WaitForExit(kExitTimeoutMs, code));
  }

  const std::string programFolder_ = HalcyraProcess::ProgramFolder();
  const std::string pacersFolder_ = programFolder_ + "\\Pacers";
  const std::string iniPath_ = pacersFolder_ + "\\long blue bar.ini";
};

TEST_F(StartupPacerTest, AFirstStartWritesTheFirstRunSettingsAndPlaysAtTheBottomCentre) {
  HalcyraProcess program;
  ASSERT_TRUE(StartUntilThePacerPlays(program));

  for (const auto& [name, text] : kFirstRunTexts) EXPECT_EQ(StoreValue(name), text) << name;
  EXPECT_EQ(StoreValue("AppPath"), programFolder_);
  EXPECT_EQ(PacerSetting(iniPath_, "PacerName"), "long blue bar.aad");
  EXPECT_EQ(PacerSetting(iniPath_, "Opacity"), "50");
  EXPECT_EQ(PacerSetting(iniPath_, "ScaleX"), "100");
  EXPECT_EQ(PacerSetting(iniPath_, "ScaleY"), "100");
  EXPECT_EQ(PacerSetting(iniPath_, "MaintainAspect"), "1");

  RECT workArea = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  RECT pacer = {};
  GetWindowRect(VisiblePacerWindow(), &pacer);
  EXPECT_EQ(pacer.bottom, workArea.bottom);
  // Its centre at 50 % of the width, as the single-precision hundredth makes it.
  const LONG centre =
      workArea.left + static_cast<LONG>((workArea.right - workArea.left) * 50 * double{0.01f});
  EXPECT_EQ(pacer.left, centre - (pacer.right - pacer.left) / 2);
  Exit(program);
}

TEST_F(StartupPacerTest, AStartWithoutOpacityRewritesEveryValueAndOneWithoutScaleYWritesNothingBack) {
  {
    HalcyraProcess first;
    ASSERT_TRUE(StartUntilThePacerPlays(first));
    Exit(first);
  }
  DeleteStoreValue("Opacity");
  SetStoreValue("YSM_Inhale", "30");
  SetStoreValue("Bpm", "10.0");
  {
    HalcyraProcess second;
    ASSERT_TRUE(StartUntilThePacerPlays(second));
    for (const auto& [name, text] : kFirstRunTexts) EXPECT_EQ(StoreValue(name), text) << name;
    Exit(second);
  }
  DeleteStoreValue("ScaleY");
  {
    HalcyraProcess third;
    ASSERT_TRUE(StartUntilThePacerPlays(third));
    EXPECT_EQ(StoreValue("ScaleY"), kMissing);
    EXPECT_EQ(PacerSetting(iniPath_, "ScaleY"), "100");
    Exit(third);
  }
}

}  // namespace
