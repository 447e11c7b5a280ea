// Looks at an installed or unpacked Halcyra from inside the Wine prefix, for
// the release check:
//   release_probe shortcut-target LINK.lnk   prints the shortcut's target
//   release_probe playing SECONDS            waits for the main window, a
//                                            visible pacer and the tray icon
//   release_probe exit SECONDS               exits the program from its frame
//   release_probe version FILE.exe           prints its version resource's
//                                            product, description and version
//   release_probe manifest FILE.exe          prints its embedded manifest
//   release_probe message SECONDS            waits for a message box, prints
//                                            its caption and text, answers OK
// Exits 0 when the answer is yes, 1 otherwise, 2 on a usage error.
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "ProgramVocabulary.h"
#include "TrayResourceIds.h"
#include "WaitUntil.h"

namespace {

// A COM interface pointer released with its owner.
template <typename Interface>
class ComOwner {
 public:
  ComOwner() = default;
  ~ComOwner() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  ComOwner(const ComOwner&) = delete;
  ComOwner& operator=(const ComOwner&) = delete;

  Interface* operator->() const { return pointer_; }
  Interface** Receive() { return &pointer_; }
  void** ReceiveVoid() { return reinterpret_cast<void**>(&pointer_); }

 private:
  Interface* pointer_ = nullptr;
};

class ComSession {
 public:
  ComSession() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComSession() {
    if (started_) CoUninitialize();
  }
  ComSession(const ComSession&) = delete;
  ComSession& operator=(const ComSession&) = delete;

 private:
  bool started_;
};

int PrintShortcutTarget(const char* linkPath) {
  const ComSession com;
  ComOwner<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.ReceiveVoid())))
    return 1;
  ComOwner<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.ReceiveVoid()))) return 1;
  wchar_t widePath[MAX_PATH] = {};
  MultiByteToWideChar(CP_ACP, 0, linkPath, -1, widePath, MAX_PATH);
  if (FAILED(file->Load(widePath, STGM_READ))) return 1;
  wchar_t target[MAX_PATH] = {};
  if (link->GetPath(target, MAX_PATH, nullptr, 0) != S_OK) return 1;
  char narrow[MAX_PATH] = {};
  WideCharToMultiByte(CP_ACP, 0, target, -1, narrow, MAX_PATH, nullptr, nullptr);
  std::printf("%s\n", narrow);
  return 0;
}

HWND MainFrame() { return FindWindowA(nullptr, kMainFrameTitle); }

bool PacerIsVisible() {
  const HWND pacer = FindWindowA(kPacerWindowClass, nullptr);
  return pacer != nullptr && IsWindowVisible(pacer);
}

// Changing nothing of an icon succeeds only while the icon exists.
bool TrayIconExists(HWND frame) {
  NOTIFYICONDATAA record{};
  record.cbSize = NOTIFYICONDATAA_V1_SIZE;
  record.hWnd = frame;
  record.uID = IDI_HALCYRA;
  return Shell_NotifyIconA(NIM_MODIFY, &record) != FALSE;
}

int WaitUntilPlaying(DWORD milliseconds) {
  if (!WaitUntil([] { return MainFrame() != nullptr; }, milliseconds)) {
    std::printf("no main window titled \"%s\"\n", kMainFrameTitle);
    return 1;
  }
  if (!WaitUntil(PacerIsVisible, milliseconds)) {
    std::printf("no visible pacer window\n");
    return 1;
  }
  if (!WaitUntil([] { return TrayIconExists(MainFrame()); }, milliseconds)) {
    std::printf("no tray icon\n");
    return 1;
  }
  return 0;
}

int ExitProgram(DWORD milliseconds) {
  const HWND frame = MainFrame();
  if (frame == nullptr) return 1;
  DWORD_PTR result = 0;
  SendMessageTimeoutA(frame, WM_COMMAND, CMD_EXIT_PROGRAM, 0, SMTO_ABORTIFHUNG, milliseconds, &result);
  return WaitUntil([] { return MainFrame() == nullptr; }, milliseconds) ? 0 : 1;
}

// One text of the version resource's US English, Unicode block, as windres
// writes it.
std::string VersionText(const std::vector<char>& resource, const char* name) {
  char* text = nullptr;
  UINT length = 0;
  const std::string query = std::string("\\StringFileInfo\\040904b0\\") + name;
  if (!VerQueryValueA(resource.data(), query.c_str(), reinterpret_cast<void**>(&text), &length)) return {};
  return std::string(text);
}

int PrintVersion(const char* file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(file, &ignored);
  if (size == 0) return 1;
  std::vector<char> resource(size);
  if (!GetFileVersionInfoA(file, 0, size, resource.data())) return 1;
  for (const char* name : {"ProductName", "FileDescription", "ProductVersion", "FileVersion"})
    std::printf("%s=%s\n", name, VersionText(resource, name).c_str());
  return 0;
}

// A program file loaded as data only, freed with its owner.
class DataModule {
 public:
  explicit DataModule(const char* file)
      : module_(LoadLibraryExA(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~DataModule() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  DataModule(const DataModule&) = delete;
  DataModule& operator=(const DataModule&) = delete;

  HMODULE Get() const { return module_; }

 private:
  HMODULE module_;
};

// The manifest the loader reads for a program: resource 1 of RT_MANIFEST.
int PrintManifest(const char* file) {
  const DataModule module(file);
  if (module.Get() == nullptr) return 1;
  const HRSRC resource = FindResourceA(module.Get(), MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
  if (resource == nullptr) return 1;
  const HGLOBAL loaded = LoadResource(module.Get(), resource);
  const void* bytes = loaded == nullptr ? nullptr : LockResource(loaded);
  if (bytes == nullptr) return 1;
  std::fwrite(bytes, 1, SizeofResource(module.Get(), resource), stdout);
  return 0;
}

// A message box's text is its static control of this id.
constexpr int kMessageBoxTextId = 0xFFFF;

std::string WindowText(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

int AnswerMessageBox(DWORD milliseconds) {
  HWND box = nullptr;
  const bool shown = WaitUntil(
      [&box] {
        box = FindWindowA("#32770", nullptr);
        return box != nullptr && IsWindowVisible(box);
      },
      milliseconds);
  if (!shown) return 1;
  std::printf("%s\n%s\n", WindowText(box).c_str(), WindowText(GetDlgItem(box, kMessageBoxTextId)).c_str());
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string action = argv[1];
  if (action == "shortcut-target") return PrintShortcutTarget(argv[2]);
  if (action == "version") return PrintVersion(argv[2]);
  if (action == "manifest") return PrintManifest(argv[2]);
  const DWORD milliseconds = static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)) * 1000;
  if (action == "playing") return WaitUntilPlaying(milliseconds);
  if (action == "exit") return ExitProgram(milliseconds);
  if (action == "message") return AnswerMessageBox(milliseconds);
  return 2;
}
