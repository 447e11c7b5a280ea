#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HalcyraProcess.h"

namespace {

constexpr char kTitle[] = "Halcyra  ";
constexpr char kDialogTitle[] = "Change Rate";
constexpr char kStoreKey[] = "SOFTWARE\\Stillwave\\Halcyra 3.0.5";
constexpr char kRateValue[] = "Bpm";
constexpr UINT kTrayCallback = WM_USER + 20;
constexpr WPARAM kTrayIconId = 128;
constexpr UINT kExitProgramCommand = 1044;
constexpr int kRateBox = 1029;
constexpr int kRateSlider = 1014;
constexpr int kPreviewButton = 1016;
// "Change rate" is the third item that can be chosen: separators are skipped.
constexpr int kDownPressesToChangeRate = 3;
constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kWindowTimeoutMs = 10000;
constexpr DWORD kExitTimeoutMs = 10000;
constexpr UINT kSendTimeoutMs = 10000;

// The program's settings key, opened for reading and writing.
class StoreKey {
 public:
  StoreKey() {
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kStoreKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key_) !=
        ERROR_SUCCESS)
      key_ = nullptr;
  }
  ~StoreKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  StoreKey(const StoreKey&) = delete;
  StoreKey& operator=(const StoreKey&) = delete;

  std::optional<std::string> Read(const char* name) const {
    char text[64] = {};
    DWORD size = sizeof text - 1;
    DWORD type = 0;
    if (key_ == nullptr ||
        RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
      return std::nullopt;
    return std::string(text);
  }
  void Write(const char* name, const std::string& text) const {
    if (key_ == nullptr) return;
    RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>(text.size() + 1));
  }
  void Delete(const char* name) const {
    if (key_ != nullptr) RegDeleteValueA(key_, name);
  }

 private:
  HKEY key_ = nullptr;
};

HWND VisibleWindowOfClass(const char* className) {
  struct Search {
    const char* className;
    HWND found;
  } search{className, nullptr};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        char name[32] = {};
        GetClassNameA(window, name, sizeof name);
        if (std::string(name) != s->className || !IsWindowVisible(window)) return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The other process's controls answer through sent messages, each bounded.
LRESULT SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result);
  return static_cast<LRESULT>(result);
}

std::string ControlText(HWND dialog, int id) {
  char text[64] = {};
  SendBounded(GetDlgItem(dialog, id), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

LRESULT SliderPosition(HWND dialog) { return SendBounded(GetDlgItem(dialog, kRateSlider), TBM_GETPOS, 0, 0); }

void PressKey(HWND window, WPARAM key) {
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

class ChangeRateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WindowsTitled(kTitle).empty()) << "another copy is already running";
    // A store left by an earlier run starts at the first-run rate again.
    const StoreKey store;
    keptRate_ = store.Read(kRateValue);
    store.Write(kRateValue, "7.5");
    ASSERT_TRUE(program_.Start());
    ASSERT_TRUE(WaitUntil([] { return WindowsTitled(kTitle).size() == 1; }, kStartTimeoutMs));
    frame_ = WindowsTitled(kTitle).front();
  }

  void TearDown() override {
    if (program_.IsRunning()) {
      PostMessageA(frame_, WM_COMMAND, kExitProgramCommand, 0);
      DWORD code = 0;
      if (!program_.WaitForExit(kExitTimeoutMs, code)) program_.Kill();
    }
    const StoreKey store;
    if (keptRate_)
      store.Write(kRateValue, *keptRate_);
    else
      store.Delete(kRateValue);
  }

  // Opens the tray menu as a right click on the icon does and chooses
  // "Change rate" with the keyboard.
  HWND OpenChangeRateFromTheTrayMenu() const {
    PostMessageA(frame_, kTrayCallback, kTrayIconId, WM_RBUTTONUP);
    HWND menu = nullptr;
    if (!WaitUntil([&] { return (menu = VisibleWindowOfClass("#32768")) != nullptr; }, kWindowTimeoutMs))
      return nullptr;
    for (int press = 0; press < kDownPressesToChangeRate; ++press) PressKey(menu, VK_DOWN);
    PressKey(menu, VK_RETURN);
    HWND dialog = nullptr;
    WaitUntil(
        [&] {
          const auto found = WindowsTitled(kDialogTitle);
          dialog = found.empty() || !IsWindowVisible(found.front()) ? nullptr : found.front();
          return dialog != nullptr;
        },
        kWindowTimeoutMs);
    return dialog;
  }

  HalcyraProcess program_;
  HWND frame_ = nullptr;
  std::optional<std::string> keptRate_;
};

TEST_F(ChangeRateTest, TheTrayMenuOpensTheDialogAndOkAfterAPreviewStoresTheTypedRate) {
  const HWND dialog = OpenChangeRateFromTheTrayMenu();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(dialog, kRateBox), "7.5");
  EXPECT_EQ(SliderPosition(dialog), 750);

  const HWND box = GetDlgItem(dialog, kRateBox);
  SendBounded(box, EM_SETSEL, 0, -1);
  PostMessageA(box, WM_CHAR, '1', 1);
  PostMessageA(box, WM_CHAR, '0', 1);
  ASSERT_TRUE(WaitUntil([&] { return ControlText(dialog, kRateBox) == "10"; }, kWindowTimeoutMs));

  // The click takes the focus from the box, so the slider follows the rate.
  const std::optional<std::string> storedRate = StoreKey().Read(kRateValue);
  SendBounded(GetDlgItem(dialog, kPreviewButton), BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindowVisible(dialog)) << "Preview leaves the dialog open";
  EXPECT_EQ(SliderPosition(dialog), 1000);
  EXPECT_EQ(StoreKey().Read(kRateValue), storedRate) << "a preview stores nothing";

  SendBounded(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kWindowTimeoutMs));
  EXPECT_TRUE(WaitUntil([] { return StoreKey().Read(kRateValue) == "10.0"; }, kWindowTimeoutMs))
      << "Bpm is " << StoreKey().Read(kRateValue).value_or("missing");
}

}  // namespace
