// Opens the breathing dialogs of a running Halcyra one after another, as its
// tray menu and buttons do, and hands each dialog's place on the screen to
// take-dialog-screenshots.sh, which photographs it:
//
//   dialog_shot.exe HANDSHAKE_FOLDER
//
// For each dialog NAME it writes NAME.rect ("WIDTH HEIGHT LEFT TOP") into the
// folder, waits for NAME.done, then cancels the dialog. Ends the program at
// the end. Every wait is bounded.

#include <windows.h>

#include <cstdio>
#include <string>

#include "CommandIds.h"

namespace {

constexpr char kMainFrameTitle[] = "Halcyra  ";
constexpr DWORD kStartMs = 30000;
constexpr DWORD kWindowMs = 10000;
constexpr DWORD kShotMs = 30000;

template <typename Condition>
bool WaitFor(Condition condition, DWORD milliseconds) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  while (!condition()) {
    if (GetTickCount64() > deadline) return false;
    Sleep(50);
  }
  return true;
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

struct Shot {
  const char* name;
  UINT command;
  const char* caption;
};

constexpr Shot kShots[] = {
    {"special-modes", command::kSpecialModes, "Special Modes"},
    {"your-special-mode", command::kYourSpecialMode, "Your Special Mode"},
    {"change-appearance", command::kChangeAppearance, "Change Appearance"},
};

bool TakeShot(HWND frame, const Shot& shot, const std::string& folder) {
  PostMessageA(frame, WM_COMMAND, MAKEWPARAM(shot.command, 0), 0);
  HWND dialog = nullptr;
  if (!WaitFor(
          [&] {
            dialog = FindWindowA(nullptr, shot.caption);
            return dialog != nullptr && IsWindowVisible(dialog);
          },
          kWindowMs)) {
    std::fprintf(stderr, "%s did not open\n", shot.caption);
    return false;
  }
  SetForegroundWindow(dialog);
  // Let it paint its frame, its controls and the emphasised labels.
  Sleep(300);
  // Drawn as the active window, whichever process has the foreground.
  SendMessageA(dialog, WM_NCACTIVATE, TRUE, 0);
  RedrawWindow(dialog, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Sleep(500);
  RECT rect{};
  GetWindowRect(dialog, &rect);
  const std::string rectPath = folder + "\\" + shot.name + ".rect";
  FILE* file = std::fopen(rectPath.c_str(), "w");
  if (file == nullptr) return false;
  std::fprintf(file, "%ld %ld %ld %ld\n", rect.right - rect.left, rect.bottom - rect.top, rect.left,
               rect.top);
  std::fclose(file);
  const std::string donePath = folder + "\\" + shot.name + ".done";
  const bool photographed = WaitFor([&] { return FileExists(donePath); }, kShotMs);
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  WaitFor([&] { return !IsWindow(dialog); }, kWindowMs);
  return photographed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dialog_shot.exe HANDSHAKE_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  HWND frame = nullptr;
  if (!WaitFor([&] { return (frame = FindWindowA(nullptr, kMainFrameTitle)) != nullptr; }, kStartMs)) {
    std::fprintf(stderr, "Halcyra did not start\n");
    return 1;
  }
  // The pacer starts after the frame; let it show.
  Sleep(1500);
  int failed = 0;
  for (const Shot& shot : kShots)
    if (!TakeShot(frame, shot, folder)) ++failed;
  PostMessageA(frame, WM_COMMAND, MAKEWPARAM(command::kExitProgram, 0), 0);
  return failed == 0 ? 0 : 1;
}
