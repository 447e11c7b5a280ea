/*
 * Acts on the running program as a user would and reads back what it leaves behind. Windows are
 * found by title or class, with polling waits that give null when time runs out. Menu choices are
 * posted as key presses worked out from the program's own menu resource, while direct commands are
 * sent with a time limit. The registry helpers open their key afresh on each call, so nothing is
 * held open while the program runs.
 */
#include "UserActions.h"

// After windows.h, which it needs.
#include <shellapi.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "CommandIds.h"
#include "PacerSettingsFile.h"
#include "PrivateInstall.h"
#include "ProgramVocabulary.h"
#include "RegistryKey.h"
#include "TrayResourceIds.h"

namespace {
// A key pressed and released, as the keyboard posts them.
void PressKey(HWND window, WPARAM key) {
  // The last argument holds the repeat count, one; on release the two top bits are set as well,
  // for a key that was down and is now let go.
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

// The Patterns key below the settings key.
const std::string kPatternsKeyPath = std::string(kSettingsKeyPath) + "\\Patterns";

// The tray menu as the program's resource holds it.
struct TrayMenuResource {
  // Loaded as a data file, the program gives up its resources without any of its code being run.
  TrayMenuResource()
      : program(LoadLibraryExA(HalcyraProcess::ProgramFile().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)),
        menus(program ? LoadMenuA(program.Get(), MAKEINTRESOURCEA(IDR_TRAY_MENU)) : nullptr) {}
  // The popup is the first entry of the loaded menu and belongs to it, so the handle is good only
  // while this object lives.
  HMENU Tray() const { return GetSubMenu(menus.Get(), 0); }

  // The menu is loaded out of program, so program must be declared first: members are built in
  // this order and released in reverse.
  fw::ScopedLibrary program;
  fw::ScopedMenu menus;
};

// The keyboard's presses down from the top of the tray menu to the item at
// position: separators are passed over. None when position holds a separator.
int PressesTo(HMENU menu, int position) {
  // A menu just opened has nothing selected, so the first press lands on the first item. For an
  // item, a separator and an item, position 0 takes 1 press, position 2 takes 2, and position 1
  // gives -1.
  int presses = 0;
  for (int item = 0; item <= position; ++item) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    // An item that cannot be read fails the whole count, since a count off by one would choose
    // another command.
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(item), TRUE, &info)) return -1;
    if ((info.fType & MFT_SEPARATOR) != 0) {
      if (item == position) return -1;
      continue;
    }
    ++presses;
  }
  return presses;
}

// What names the frame's icon to the shell.
NOTIFYICONDATAA TrayIconIdentity(HWND frame) {
  // The window and the id together name the icon. No flags are set, so the record asks for no
  // change.
  NOTIFYICONDATAA record{};
  record.cbSize = NOTIFYICONDATAA_V1_SIZE;
  record.hWnd = frame;
  record.uID = IDI_HALCYRA;
  return record;
}
}  // namespace

// Two frames count no more than none: the wait goes on until there is exactly one, and null means
// that never came about.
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

void PressKeyInFocus(HWND dialog, WPARAM key) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
  // The focus belongs to the dialog's thread, which GetFocus would not see from this process. The
  // dialog itself gets the key when no control has the focus.
  const HWND focus = GetGUIThreadInfo(thread, &info) && info.hwndFocus != nullptr ? info.hwndFocus : dialog;
  PressKey(focus, key);
}

int DisplayBitsPerPixel() {
  const fw::ScopedGetDC dc(nullptr);
  return GetDeviceCaps(dc.Get(), BITSPIXEL);
}

HWND WaitForWindowTitled(const char* title) {
  HWND window = nullptr;
  WaitUntil(
      [&] {
        // Hidden windows with the title are passed over; of several visible ones the last in the
        // list is taken.
        for (const HWND found : WindowsTitled(title))
          if (IsWindowVisible(found)) window = found;
        return window != nullptr;
      },
      kWindowTimeoutMs);
  return window;
}

HWND VisibleWindowOfClass(const char* className) {
  // EnumWindows takes a plain function, so the callback cannot capture: the class sought and the
  // window found travel through its LPARAM.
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
        // Ends the enumeration at the first match, where TRUE moves on to the next window.
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForPacerWindow(DWORD timeoutMs) {
  HWND pacer = nullptr;
  // The assignment keeps what the latest poll found, so pacer is still null after a timeout.
  WaitUntil([&] { return (pacer = VisibleWindowOfClass(kPacerWindowClass)) != nullptr; }, timeoutMs);
  return pacer;
}

LRESULT SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  // A plain SendMessageA would hang the test along with the program. On a timeout 0 comes back,
  // just as when the window answers 0.
  SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result);
  return static_cast<LRESULT>(result);
}

bool TrayIconExists(HWND frame) {
  // Changing nothing of an icon succeeds only while the icon exists.
  NOTIFYICONDATAA record = TrayIconIdentity(frame);
  return Shell_NotifyIconA(NIM_MODIFY, &record) != FALSE;
}

void DeleteTrayIcon(HWND frame) {
  NOTIFYICONDATAA record = TrayIconIdentity(frame);
  Shell_NotifyIconA(NIM_DELETE, &record);
}

HWND OpenTrayMenu(HWND frame) {
  // Plays the shell's part in a right click on the icon. Posted, because showing a popup menu
  // usually holds its caller until the menu closes.
  PostMessageA(frame, kTrayCallback, IDI_HALCYRA, WM_RBUTTONUP);
  HWND menu = nullptr;
  WaitUntil([&menu] { return (menu = VisibleWindowOfClass(kPopupMenuClass)) != nullptr; }, kWindowTimeoutMs);
  return menu;
}

// True means that the keys were posted, not that the command has run; the caller waits for its
// effect.
bool ChooseMenuCommand(HWND menu, UINT command) {
  // The items are read from the program's own menu resource, as the tray
  // loads it: the handle of a menu shown by another process cannot be read
  // from here on every platform.
  const TrayMenuResource resource;
  const HMENU tray = resource.Tray();
  const int items = tray != nullptr ? GetMenuItemCount(tray) : -1;
  for (int item = 0; item < items; ++item) {
    if (GetMenuItemID(tray, item) != command) continue;
    const int downPresses = PressesTo(tray, item);
    if (downPresses < 0) return false;
    for (int press = 0; press < downPresses; ++press) PressKey(menu, VK_DOWN);
    PressKey(menu, VK_RETURN);
    return true;
  }
  return false;
}

// The sub-menu is recognised by heldCommand, a command it contains; position counts from 0 and
// picks the item to choose.
bool ChooseFromSubmenu(HWND menu, UINT heldCommand, int position) {
  const TrayMenuResource resource;
  const HMENU tray = resource.Tray();
  const int items = tray != nullptr ? GetMenuItemCount(tray) : -1;
  for (int item = 0; item < items; ++item) {
    const HMENU submenu = GetSubMenu(tray, item);
    if (submenu == nullptr || GetMenuState(submenu, heldCommand, MF_BYCOMMAND) == static_cast<UINT>(-1))
      continue;
    const int downPresses = PressesTo(tray, item);
    if (downPresses < 0) return false;
    for (int press = 0; press < downPresses; ++press) PressKey(menu, VK_DOWN);
    // Right opens the sub-menu on its first item.
    PressKey(menu, VK_RIGHT);
    // The first item is already selected, so position 2 takes two presses here, where the third
    // item of the top menu would take three.
    for (int press = 0; press < position; ++press) PressKey(menu, VK_DOWN);
    PressKey(menu, VK_RETURN);
    return true;
  }
  return false;
}

bool ExitProgram(HalcyraProcess& program, HWND frame) {
  // Goes straight to the frame without the menu. Only the end of the process in time is reported;
  // its exit status is dropped.
  SendBounded(frame, WM_COMMAND, command::kExitProgram, 0);
  DWORD code = 0;
  return program.WaitForExit(kExitTimeoutMs, code);
}

std::optional<std::string> ReadStoreValue(const char* name) {
  const CRegistryKey key = CRegistryKey::Open(HKEY_LOCAL_MACHINE, kSettingsKeyPath, KEY_QUERY_VALUE);
  if (!key) return std::nullopt;
  // Only a text value counts, and the zero after it is the buffer's own.
  char text[256] = {};
  // At most 255 bytes fit; a longer value fails the query and reads as absent.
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

std::optional<std::string> ReadStoredPattern(const char* name) {
  const CRegistryKey key = CRegistryKey::Open(HKEY_LOCAL_MACHINE, kPatternsKeyPath.c_str(), KEY_QUERY_VALUE);
  return key.ReadText(name);
}

void WriteStoredPattern(const char* name, const std::string& text) {
  // Create is used here because the Patterns key need not exist before the first pattern is
  // written.
  static_cast<void>(CRegistryKey::Create(HKEY_LOCAL_MACHINE, kPatternsKeyPath.c_str()).WriteText(name, text));
}

void DeleteStoredPatterns() { RegDeleteTreeA(HKEY_LOCAL_MACHINE, kPatternsKeyPath.c_str()); }

void EnsureStore() { static_cast<void>(CRegistryKey::Create(HKEY_LOCAL_MACHINE, kSettingsKeyPath)); }

// The whole tree goes, so the stored patterns below the settings key are deleted with it.
void DeleteStore() { RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSettingsKeyPath); }

std::optional<std::string> FileText(const std::string& path) {
  // Binary mode leaves line ends as they are. A file that cannot be opened gives no text and an
  // empty one gives an empty text, a difference KeptFile relies on.
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void EnsureStartedBeforeStore() {
  // The key must come first, since WriteStoreValue opens it and does not create it.
  EnsureStore();
  // Without Opacity a start is expected to write the first-run texts over the other values.
  WriteStoreValue("Opacity", "50");
  WriteStoreValue("DisplayGreeting", "0");
  WriteStoreValue("LastPacerRun", "long blue bar.aad");
}

// The file is read through path_, since path has been moved from by then.
KeptFile::KeptFile(std::string path) : path_(std::move(path)), kept_(FileText(path_)) {}

KeptFile::~KeptFile() {
  // Nothing was kept, so there was no file to read at the start and one made since is deleted.
  // Otherwise the old bytes replace whatever the file holds now.
  if (!kept_) {
    DeleteFileA(path_.c_str());
    return;
  }
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  file << *kept_;
}

void DeleteUserPacerSettings() {
  const std::string folder = UserPacerSettingsFolder();
  // With an empty folder the pattern would become "\*.ini" and reach the root of the current
  // drive.
  if (folder.empty()) return;
  for (const std::string& name : FilesMatching(folder, "*.ini")) DeleteFileA((folder + "\\" + name).c_str());
}
