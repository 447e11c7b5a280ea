#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "FirstRunSettings.h"
#include "HalcyraProcess.h"
#include "PacerSettingText.h"
#include "ProgramVocabulary.h"
#include "RegistryKey.h"
#include "Scoped.h"
#include "UserActions.h"
#include "WaitUntil.h"

namespace {

// One value as the registry holds it: its type and its bytes.
struct RawValue {
  DWORD type = REG_NONE;
  std::string bytes;
  bool operator==(const RawValue&) const = default;
};

void PrintTo(const RawValue& value, std::ostream* out) {
  *out << "type " << value.type << ", " << value.bytes.size() << " bytes";
}

void StoreRaw(const char* name, const RawValue& value) {
  ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kSettingsKeyPath, name, value.type, value.bytes.data(),
                            static_cast<DWORD>(value.bytes.size())),
            ERROR_SUCCESS);
}

// Every value under the settings key, by name.
std::map<std::string, RawValue> StoredValues() {
  std::map<std::string, RawValue> values;
  const CRegistryKey key = CRegistryKey::Open(HKEY_LOCAL_MACHINE, kSettingsKeyPath, KEY_READ);
  for (DWORD index = 0; key; ++index) {
    char name[256];
    DWORD nameLength = sizeof name;
    std::string bytes(8192, '\0');
    DWORD size = static_cast<DWORD>(bytes.size());
    DWORD type = REG_NONE;
    if (RegEnumValueA(key.Get(), index, name, &nameLength, nullptr, &type,
                      reinterpret_cast<BYTE*>(bytes.data()), &size) != ERROR_SUCCESS)
      break;
    bytes.resize(size);
    values[name] = RawValue{type, bytes};
  }
  return values;
}

std::string ReadWholeFile(const std::string& path) {
  const fw::ScopedHandle file(
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE) return "<unreadable>";
  std::string bytes(GetFileSize(file.Get(), nullptr), '\0');
  DWORD read = 0;
  ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  return bytes;
}

bool PacerIsVisible() { return WaitForPacerWindow() != nullptr; }

// The program started on what a hostile store or Pacers folder holds: it must
// run, end cleanly by its Exit command, and leave what was stored as it was.
// Each test prepares the store and the folder in BeforeStart and puts the
// folder back after.
class BadInputTest : public RunningProgramTest {
 protected:
  void BeforeStart() override {
    DeleteStore();
    for (const auto& [name, text] : kFirstRunTexts) StoreRaw(name, RawValue{REG_SZ, text});
  }
  void TearDown() override {
    RunningProgramTest::TearDown();
    SetFileAttributesA(iniPath_.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryA(iniPath_.c_str());
    DeleteFileA(iniPath_.c_str());
  }

  // Exits as the user does; the program must still run and end with 0.
  void ExitCleanly() {
    ASSERT_TRUE(program_.IsRunning());
    SendBounded(frame_, WM_COMMAND, command::kExitProgram, 0);
    DWORD code = 1;
    ASSERT_TRUE(program_.WaitForExit(kExitTimeoutMs, code));
    EXPECT_EQ(code, 0u);
  }

  const std::string pacersFolder_ = HalcyraProcess::ProgramFolder() + "\\Pacers";
  const std::string pacerPath_ = pacersFolder_ + "\\long blue bar.aad";
  const std::string iniPath_ = pacersFolder_ + "\\long blue bar.ini";
};

// Without its greeting: the program's own message loop is the one running.
class WithoutGreetingTest : public BadInputTest {
 protected:
  void BeforeStart() override {
    BadInputTest::BeforeStart();
    StoreRaw("DisplayGreeting", RawValue{REG_SZ, "0"});
  }
};

// Under Wine a message too large to hand over, such as this record, makes
// the receiver's GetMessage fail.
TEST_F(WithoutGreetingTest, AnOversizedMessageLeavesTheProgramRunningAndAnsweringItsCommands) {
  ASSERT_TRUE(PacerIsVisible()) << "start-up is done, the program waits for messages";
  std::string record(2 << 20, 'x');
  const COPYDATASTRUCT copy{0, static_cast<DWORD>(record.size()), record.data()};
  // No answer comes: the message never reaches the frame.
  constexpr UINT kSendTimeoutMs = 1000;
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(frame_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy), SMTO_ABORTIFHUNG,
                      kSendTimeoutMs, &answer);
  EXPECT_FALSE(WaitUntil([&] { return !program_.IsRunning(); }, 1000));
  ExitCleanly();
}

// Another program may post any message to the program's windows, or send one
// with an address that means nothing in the program.
TEST_F(WithoutGreetingTest, MessagesCarryingAddressesFromOutsideLeaveTheProgramRunning) {
  constexpr LPARAM kNoRecord = 0x12345678;
  PostMessageA(frame_, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, kNoRecord);
  SendBounded(frame_, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, kNoRecord);
  PostMessageA(frame_, WM_COMMAND, command::kOptions, 0);
  const HWND panel = WaitForWindowTitled("Options   ");
  ASSERT_NE(panel, nullptr);
  PostMessageA(panel, WM_INITDIALOG, 0, kNoRecord);
  EXPECT_FALSE(WaitUntil([&] { return !program_.IsRunning(); }, 1000));
  PostMessageA(panel, WM_COMMAND, IDCANCEL, 0);
  ExitCleanly();
}

// Any program can send a window a creation message, with a record whose
// object pointer means nothing in the program; so too as an MDI child's,
// whose pointer would be read as the MDI record.
TEST_F(WithoutGreetingTest, ACreationMessageFromOutsideLeavesTheProgramRunning) {
  const HWND pacer = WaitForPacerWindow();
  ASSERT_NE(pacer, nullptr);
  for (const HWND window : {frame_, pacer}) {
    for (const DWORD extendedStyle : {DWORD{0}, DWORD{WS_EX_MDICHILD}}) {
      CREATESTRUCTA record = {};
      record.lpCreateParams = reinterpret_cast<void*>(0x12345678);
      record.dwExStyle = extendedStyle;
      record.lpszName = "another title";
      SendBounded(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&record));
      ASSERT_TRUE(program_.IsRunning())
          << (window == frame_ ? "the frame" : "the pacer window") << ", style " << extendedStyle;
    }
  }
  EXPECT_EQ(WaitForPacerWindow(), pacer) << "the pacer plays on";
  EXPECT_EQ(WindowsTitled(kMainFrameTitle), std::vector<HWND>{frame_})
      << "a second copy still finds the frame";
  ExitCleanly();
}

class DeviceAsLastPacerTest : public BadInputTest {
 protected:
  void BeforeStart() override {
    BadInputTest::BeforeStart();
    StoreRaw("LastPacerRun", RawValue{REG_SZ, "COM1.aad"});
  }
};

TEST_F(DeviceAsLastPacerTest, CountsAsMissingAndTheFirstPacerPlays) {
  EXPECT_TRUE(PacerIsVisible());
  const std::optional<std::string> stored = ReadStoreValue("LastPacerRun");
  ASSERT_TRUE(stored);
  EXPECT_NE(*stored, "COM1.aad");
  EXPECT_EQ(GetFileAttributesA((pacersFolder_ + "\\" + *stored).c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  ExitCleanly();
}

class WrongValuesTest : public BadInputTest {
 protected:
  void BeforeStart() override {
    BadInputTest::BeforeStart();
    // Numbers and bytes where text belongs, and texts far longer than any
    // of these values has, each read whole.
    StoreRaw("PosnX", RawValue{REG_DWORD, std::string("\x28\0\0\0", 4)});
    StoreRaw("Bpm", RawValue{REG_BINARY, "8.5"});
    StoreRaw("ScaleY", RawValue{REG_MULTI_SZ, std::string("90\0x\0\0", 6)});
    StoreRaw("PauseIn", RawValue{REG_SZ, "1.5" + std::string(252, ' ')});
    StoreRaw("YSM_Inhale", RawValue{REG_SZ, std::string(256, '4')});
    StoreRaw("EC_PauseIn", RawValue{REG_BINARY, std::string(4096, '\xFF')});
    StoreRaw("Unknown", RawValue{REG_SZ, std::string(4096, 'z')});
    before_ = StoredValues();
  }
  std::map<std::string, RawValue> before_;
};

TEST_F(WrongValuesTest, ValuesOfOtherTypesOrLengthsNeitherStopThePacerNorAreRewritten) {
  EXPECT_TRUE(PacerIsVisible());
  ExitCleanly();
  EXPECT_EQ(StoredValues(), before_);
}

class ReadOnlyPacerSettingsTest : public BadInputTest {
 protected:
  static constexpr char kSettings[] =
      "[PacerSettings]\r\nPacerName=long blue bar.aad\r\nOpacity=70\r\nScaleX=90\r\nScaleY=90\r\n"
      "MaintainAspect=1\r\n";
  void BeforeStart() override {
    BadInputTest::BeforeStart();
    const fw::ScopedHandle file(CreateFileA(iniPath_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(file.Get(), INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file.Get(), kSettings, sizeof kSettings - 1, &written, nullptr);
    ASSERT_TRUE(SetFileAttributesA(iniPath_.c_str(), FILE_ATTRIBUTE_READONLY));
  }
};

TEST_F(ReadOnlyPacerSettingsTest, IsReadAndLeftAsItWas) {
  EXPECT_TRUE(PacerIsVisible());
  ExitCleanly();
  EXPECT_EQ(ReadWholeFile(iniPath_), kSettings);
}

class PacerSettingsFolderTest : public BadInputTest {
 protected:
  void BeforeStart() override {
    BadInputTest::BeforeStart();
    ASSERT_TRUE(CreateDirectoryA(iniPath_.c_str(), nullptr));
    before_ = StoredValues();
  }
  std::map<std::string, RawValue> before_;
};

TEST_F(PacerSettingsFolderTest, AFolderInPlaceOfTheSettingsFileLeavesThePacerPlaying) {
  EXPECT_TRUE(PacerIsVisible());
  ExitCleanly();
  EXPECT_NE(GetFileAttributesA(iniPath_.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_EQ(StoredValues(), before_);
}

TEST_F(BadInputTest, AMissingSettingsFileIsMadeAfresh) {
  EXPECT_TRUE(PacerIsVisible());
  ExitCleanly();
  EXPECT_EQ(PacerSetting(iniPath_, "PacerName"), "long blue bar.aad");
}

class LockedPacerTest : public BadInputTest {
 protected:
  void BeforeStart() override {
    BadInputTest::BeforeStart();
    // No sharing: the program's own open of the file fails.
    lock_.Reset(CreateFileA(pacerPath_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(lock_.Get(), INVALID_HANDLE_VALUE);
    before_ = StoredValues();
  }
  fw::ScopedHandle lock_;
  std::map<std::string, RawValue> before_;
};

TEST_F(LockedPacerTest, APacerFileHeldOpenElsewhereShowsNothingAndTheProgramGoesOn) {
  // The pacer window plays an animation without frames: nothing is drawn.
  Sleep(500);
  ExitCleanly();
  EXPECT_EQ(StoredValues(), before_);
}

}  // namespace
