#include "UserActions.h"

#include <shellapi.h>

#include "CommandIds.h"
#include "PacerSettingsFile.h"
#include "PrivateInstall.h"
#include "ProgramVocabulary.h"
#include "RegistryKey.h"
#include "TrayResourceIds.h"

namespace {
// A key pressed and released, as the keyboard posts them.
void PressKey(HWND window, WPARAM key) {
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}
}  // namespace

HWND WaitForOneMainFrame() {
  HWND frame = nullptr;
  WaitUntil(
      [&frame] {
        const std::vector<HWND> frames = WindowsTitled(kMainFrameTitle);
        if (frames.size() != 1) return false;
        frame = frames.front();
        return true;
      },
      kStartTimeoutMs);
  return frame;
}

bool TrayIconExists(HWND frame) {
  NOTIFYICONDATAA record{};
  record.cbSize = NOTIFYICONDATAA_V1_SIZE;
  record.hWnd = frame;
  record.uID = IDI_HALCYRA;
  return Shell_NotifyIconA(NIM_MODIFY, &record) != FALSE;
}

void PressKeyInFocus(HWND dialog, WPARAM key) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
  const HWND focus = GetGUIThreadInfo(thread, &info) && info.hwndFocus != nullptr ? info.hwndFocus : dialog;
  PressKey(focus, key);
}

HWND VisibleWindowOfClass(const char* className) {
  struct Search {
    const char* className;
    HWND found;
  } search{className, nullptr};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if (std::string(name) != s->className || !IsWindowVisible(window)) return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

LRESULT SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result);
  return static_cast<LRESULT>(result);
}

HWND OpenTrayMenu(HWND frame) {
  PostMessageA(frame, kTrayCallback, IDI_HALCYRA, WM_RBUTTONUP);
  HWND menu = nullptr;
  WaitUntil([&menu] { return (menu = VisibleWindowOfClass(kPopupMenuClass)) != nullptr; }, kWindowTimeoutMs);
  return menu;
}

void ChooseMenuItem(HWND menu, int downPresses) {
  for (int press = 0; press < downPresses; ++press) PressKey(menu, VK_DOWN);
  PressKey(menu, VK_RETURN);
}

bool ExitProgram(HalcyraProcess& program, HWND frame) {
  SendBounded(frame, WM_COMMAND, command::kExitProgram, 0);
  DWORD code = 0;
  return program.WaitForExit(kExitTimeoutMs, code);
}

std::optional<std::string> ReadStoreValue(const char* name) {
  const CRegistryKey key = CRegistryKey::Open(HKEY_LOCAL_MACHINE, kSettingsKeyPath, KEY_QUERY_VALUE);
  if (!key) return std::nullopt;
  // Only a text value counts, and the zero after it is the buffer's own.
  char text[256] = {};
  DWORD size = sizeof text - 1;
  DWORD type = REG_NONE;
  if (RegQueryValueExA(key.Get(), name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ)
    return std::nullopt;
  return std::string(text);
}

void WriteStoreValue(const char* name, const std::string& text) {
  CRegistryKey::Open(HKEY_LOCAL_MACHINE, kSettingsKeyPath, KEY_SET_VALUE).WriteText(name, text);
}

void DeleteStoreValue(const char* name) {
  const CRegistryKey key = CRegistryKey::Open(HKEY_LOCAL_MACHINE, kSettingsKeyPath, KEY_SET_VALUE);
  if (key) RegDeleteValueA(key.Get(), name);
}

void DeleteStore() { RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSettingsKeyPath); }

void DeleteUserPacerSettings() {
  const std::string folder = UserPacerSettingsFolder();
  if (folder.empty()) return;
  for (const std::string& name : FilesMatching(folder, "*.ini")) DeleteFileA((folder + "\\" + name).c_str());
}
