#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "HalcyraProcess.h"
#include "ProductAddresses.h"
#include "ProgramFolder.h"
#include "ProgramVocabulary.h"
#include "RegistryKey.h"
#include "TrayResourceIds.h"
#include "UserActions.h"

namespace {

constexpr DWORD kShellTimeoutMs = 15000;

// Down-arrow presses from a freshly opened tray menu to each item; the
// separators are skipped by the menu itself.
constexpr int kSendToFriend = 1;
constexpr int kGoToWebsite = 8;
constexpr int kExit = 9;

// Makes the recorder the shell's "open" command of one protocol in the test
// prefix, and puts the previous command back when the test ends.
class ProtocolRecording {
 public:
  ProtocolRecording(const std::string& protocol, const std::string& command)
      : keyPath_(protocol + "\\shell\\open\\command") {
    const CRegistryKey key = CRegistryKey::Create(HKEY_CLASSES_ROOT, keyPath_.c_str());
    if (!key) return;
    char previous[1024] = {};
    DWORD size = sizeof previous;
    DWORD type = 0;
    hadPrevious_ = RegQueryValueExA(key.Get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(previous),
                                    &size) == ERROR_SUCCESS &&
                   type == REG_SZ;
    if (hadPrevious_) previous_ = previous;
    registered_ =
        RegSetValueExA(key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>(command.size() + 1)) == ERROR_SUCCESS;
  }
  ~ProtocolRecording() {
    if (!registered_) return;
    const CRegistryKey key = CRegistryKey::Open(HKEY_CLASSES_ROOT, keyPath_.c_str(), KEY_WRITE);
    if (!key) return;
    if (hadPrevious_)
      RegSetValueExA(key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(previous_.c_str()),
                     static_cast<DWORD>(previous_.size() + 1));
    else
      RegDeleteValueA(key.Get(), nullptr);
  }
  ProtocolRecording(const ProtocolRecording&) = delete;
  ProtocolRecording& operator=(const ProtocolRecording&) = delete;

  bool Registered() const { return registered_; }

 private:
  std::string keyPath_;
  bool registered_ = false;
  bool hadPrevious_ = false;
  std::string previous_;
};

// Asks the shell whether the window still has its tray icon: changing
// nothing of an icon succeeds only while the icon exists.
bool TrayIconExists(HWND frame) {
  NOTIFYICONDATAA record{};
  record.cbSize = NOTIFYICONDATAA_V1_SIZE;
  record.hWnd = frame;
  record.uID = IDI_HALCYRA;
  return Shell_NotifyIconA(NIM_MODIFY, &record) != FALSE;
}

class TrayMenuTest : public RunningProgramTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RunningProgramTest::SetUp());
    // The frame gets its title before start-up adds the icon.
    ASSERT_TRUE(WaitUntil([this] { return TrayIconExists(frame_); }, kStartTimeoutMs));
  }

  void BeforeStart() override {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    recordFile_ = std::string(temp) + "halcyra-e2e-shell-open.txt";
    DeleteFileA(recordFile_.c_str());
    const std::string command =
        "\"" + FolderOfThisProgram() + "protocol_recorder.exe\" \"" + recordFile_ + "\" \"%1\"";
    for (const char* protocol : {"mailto", "http", "https"}) {
      recordings_.push_back(std::make_unique<ProtocolRecording>(protocol, command));
      ASSERT_TRUE(recordings_.back()->Registered()) << protocol;
    }
  }

  void TearDown() override {
    RunningProgramTest::TearDown();
    DeleteFileA(recordFile_.c_str());
  }

  // The address the shell handed to the recorder, or empty after the timeout.
  std::string RecordedAddress() const {
    const bool recorded =
        WaitUntil([this] { return GetFileAttributesA(recordFile_.c_str()) != INVALID_FILE_ATTRIBUTES; },
                  kShellTimeoutMs);
    if (!recorded) return {};
    std::ifstream file(recordFile_, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::string recordFile_;
  std::vector<std::unique_ptr<ProtocolRecording>> recordings_;
};

TEST_F(TrayMenuTest, ExitFromTheMenuRemovesTheIconAndEndsTheProgram) {
  const HWND menu = OpenTrayMenu(frame_);
  ASSERT_NE(menu, nullptr);
  ChooseMenuItem(menu, kExit);
  DWORD code = 1;
  ASSERT_TRUE(program_.WaitForExit(kExitTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(WindowsTitled(kMainFrameTitle).empty());
  // Wine also drops the icons of a destroyed window, so this alone cannot
  // tell the program's removal from the platform's; the next test can.
  EXPECT_FALSE(TrayIconExists(frame_));
}

TEST_F(TrayMenuTest, TheFrameMenusTrayIconCommandsRemoveAndAddTheIcon) {
  SendBounded(frame_, WM_COMMAND, command::kRemoveTrayIcon, 0);
  EXPECT_FALSE(TrayIconExists(frame_));
  SendBounded(frame_, WM_COMMAND, command::kAddTrayIcon, 0);
  EXPECT_TRUE(TrayIconExists(frame_)) << "the image is kept, so the icon can come back";
  EXPECT_TRUE(program_.IsRunning());
}

TEST_F(TrayMenuTest, SendToFriendHandsTheShellTheExactMailAddress) {
  const HWND menu = OpenTrayMenu(frame_);
  ASSERT_NE(menu, nullptr);
  ChooseMenuItem(menu, kSendToFriend);
  EXPECT_EQ(
      RecordedAddress(),
      std::string("mailto:?Subject=For STRESSED OUT Computer Users&body=Check this out.  It's interesting.  "
                  "Could be really valuable too.  It's a solution for tension and anxiety at the computer, "
                  "and it works in a way that I have never seen before.  %0d%0a%0d%0aYou can try it "
                  "yourself at  ") +
          kWebsiteHost + " %0d%0a%0d%0a");
  EXPECT_TRUE(program_.IsRunning());
}

TEST_F(TrayMenuTest, GoToWebsiteHandsTheShellTheTrackingAddress) {
  const HWND menu = OpenTrayMenu(frame_);
  ASSERT_NE(menu, nullptr);
  ChooseMenuItem(menu, kGoToWebsite);
  EXPECT_EQ(RecordedAddress(), kWebsiteTrackingAddress);
  EXPECT_TRUE(std::string(kWebsiteTrackingAddress).ends_with("/app/adtrack.asp?AdID=134537"));
  EXPECT_TRUE(program_.IsRunning());
}

}  // namespace
