#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HalcyraProcess.h"
#include "ProductAddresses.h"

namespace {

constexpr char kTitle[] = "Halcyra  ";
constexpr UINT kTrayNotify = WM_USER + 20;
constexpr UINT kTrayIconId = 128;
constexpr UINT kExitCommand = 1044;
// The never-shown frame menu's "Tray Icon" items.
constexpr UINT kAddTrayIconCommand = 32794;
constexpr UINT kRemoveTrayIconCommand = 32795;
constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kMenuTimeoutMs = 10000;
constexpr DWORD kShellTimeoutMs = 15000;
constexpr DWORD kExitTimeoutMs = 10000;

// Down-arrow presses from a freshly opened tray menu to each item; the
// separators are skipped by the menu itself.
constexpr int kSendToFriend = 1;
constexpr int kGoToWebsite = 8;
constexpr int kExit = 9;

std::string FolderOfThisProgram() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

// An open registry key, closed on scope exit.
class ScopedKey {
 public:
  ScopedKey() = default;
  ~ScopedKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  ScopedKey(const ScopedKey&) = delete;
  ScopedKey& operator=(const ScopedKey&) = delete;
  HKEY* Receive() { return &key_; }
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// Makes the recorder the shell's "open" command of one protocol in the test
// prefix, and puts the previous command back when the test ends.
class ProtocolRecording {
 public:
  ProtocolRecording(const std::string& protocol, const std::string& command)
      : keyPath_(protocol + "\\shell\\open\\command") {
    ScopedKey key;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, keyPath_.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                        key.Receive(), nullptr) != ERROR_SUCCESS)
      return;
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
    ScopedKey key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, keyPath_.c_str(), 0, KEY_WRITE, key.Receive()) != ERROR_SUCCESS)
      return;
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

HWND VisiblePopupMenu() {
  const HWND menu = FindWindowA("#32768", nullptr);
  return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

// Asks the shell whether the window still has its tray icon: changing
// nothing of an icon succeeds only while the icon exists.
bool TrayIconExists(HWND frame) {
  NOTIFYICONDATAA record{};
  record.cbSize = NOTIFYICONDATAA_V1_SIZE;
  record.hWnd = frame;
  record.uID = kTrayIconId;
  return Shell_NotifyIconA(NIM_MODIFY, &record) != FALSE;
}

class TrayMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WindowsTitled(kTitle).empty()) << "another copy is already running";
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
    ASSERT_TRUE(program_.Start());
    ASSERT_TRUE(WaitUntil([] { return WindowsTitled(kTitle).size() == 1; }, kStartTimeoutMs));
    frame_ = WindowsTitled(kTitle).front();
    // The frame gets its title before start-up adds the icon.
    ASSERT_TRUE(WaitUntil([this] { return TrayIconExists(frame_); }, kStartTimeoutMs));
  }

  void TearDown() override {
    if (program_.IsRunning()) {
      SendMessageTimeoutA(frame_, WM_COMMAND, kExitCommand, 0, SMTO_ABORTIFHUNG, kExitTimeoutMs, nullptr);
      DWORD code = 0;
      if (!program_.WaitForExit(kExitTimeoutMs, code)) program_.Kill();
    }
    DeleteFileA(recordFile_.c_str());
  }

  // Right-clicks the tray icon, as the shell reports it, and waits for the menu.
  HWND OpenTrayMenu() {
    PostMessageA(frame_, kTrayNotify, kTrayIconId, WM_RBUTTONUP);
    HWND menu = nullptr;
    WaitUntil([&menu] { return (menu = VisiblePopupMenu()) != nullptr; }, kMenuTimeoutMs);
    return menu;
  }

  // Chooses an item with the keyboard, as a user would.
  static void Choose(HWND menu, int downPresses) {
    for (int press = 0; press < downPresses; ++press) PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(menu, WM_KEYDOWN, VK_RETURN, 0);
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
  HalcyraProcess program_;
  HWND frame_ = nullptr;
};

TEST_F(TrayMenuTest, ExitFromTheMenuRemovesTheIconAndEndsTheProgram) {
  const HWND menu = OpenTrayMenu();
  ASSERT_NE(menu, nullptr);
  Choose(menu, kExit);
  DWORD code = 1;
  ASSERT_TRUE(program_.WaitForExit(kExitTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(WindowsTitled(kTitle).empty());
  // Wine also drops the icons of a destroyed window, so this alone cannot
  // tell the program's removal from the platform's; the next test can.
  EXPECT_FALSE(TrayIconExists(frame_));
}

TEST_F(TrayMenuTest, TheFrameMenusTrayIconCommandsRemoveAndAddTheIcon) {
  SendMessageA(frame_, WM_COMMAND, kRemoveTrayIconCommand, 0);
  EXPECT_FALSE(TrayIconExists(frame_));
  SendMessageA(frame_, WM_COMMAND, kAddTrayIconCommand, 0);
  EXPECT_TRUE(TrayIconExists(frame_)) << "the image is kept, so the icon can come back";
  EXPECT_TRUE(program_.IsRunning());
}

TEST_F(TrayMenuTest, SendToFriendHandsTheShellTheExactMailAddress) {
  const HWND menu = OpenTrayMenu();
  ASSERT_NE(menu, nullptr);
  Choose(menu, kSendToFriend);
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
  const HWND menu = OpenTrayMenu();
  ASSERT_NE(menu, nullptr);
  Choose(menu, kGoToWebsite);
  EXPECT_EQ(RecordedAddress(), kWebsiteTrackingAddress);
  EXPECT_TRUE(std::string(kWebsiteTrackingAddress).ends_with("/app/adtrack.asp?AdID=134537"));
  EXPECT_TRUE(program_.IsRunning());
}

}  // namespace
