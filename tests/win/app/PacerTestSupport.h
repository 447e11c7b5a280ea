#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "Dialog.h"
#include "HalcyraApp.h"
#include "PacerSettingText.h"
#include "PacerTestFolder.h"
#include "SettingsRegistry.h"

// A machine-wide value under the settings key; "<missing>" when it cannot be
// read.
inline std::string SettingsValue(const char* name) {
  const std::optional<StoredValue> value = StoredSetting(HKEY_LOCAL_MACHINE, name);
  return value ? value->bytes : "<missing>";
}

// Message boxes shown on this thread while it lives: each is noted and closed
// with OK at once, so a test never waits on one.
class MessageBoxCatcher {
 public:
  struct Shown {
    std::string caption;
    std::string text;
  };

  MessageBoxCatcher() : hook_(SetWindowsHookExA(WH_CBT, &OnCbt, nullptr, GetCurrentThreadId())) {
    current_ = this;
  }
  ~MessageBoxCatcher() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  MessageBoxCatcher(const MessageBoxCatcher&) = delete;
  MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

  const std::vector<Shown>& Boxes() const { return shown_; }

 private:
  static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && current_ != nullptr) current_->Note(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  void Note(HWND window) {
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    // The program's own dialogs are run by their tests.
    if (std::string(className) != "#32770" || fw::CDialog::FromHandle(window) != nullptr) return;
    Shown box;
    char caption[256] = {};
    GetWindowTextA(window, caption, sizeof caption);
    box.caption = caption;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM text) {
          char childClass[64] = {};
          GetClassNameA(child, childClass, sizeof childClass);
          if (lstrcmpiA(childClass, "Static") != 0) return TRUE;
          char childText[256] = {};
          GetWindowTextA(child, childText, sizeof childText);
          *reinterpret_cast<std::string*>(text) += childText;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&box.text));
    shown_.push_back(box);
    PostMessageA(window, WM_COMMAND, IDOK, 0);
  }

  static inline MessageBoxCatcher* current_ = nullptr;
  HHOOK hook_;
  std::vector<Shown> shown_;
};

// Counts how often a window is hidden and shown again while it lives: each
// restart of the pacer hides its window once.
class ShowCounter {
 public:
  explicit ShowCounter(HWND window)
      : window_(window), hook_(SetWindowsHookExA(WH_CALLWNDPROC, &OnMessage, nullptr, GetCurrentThreadId())) {
    current_ = this;
  }
  ~ShowCounter() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  ShowCounter(const ShowCounter&) = delete;
  ShowCounter& operator=(const ShowCounter&) = delete;

  int Hides() const { return hides_; }

 private:
  static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && current_ != nullptr && sent->hwnd == current_->window_ &&
        sent->message == WM_SHOWWINDOW && sent->wParam == FALSE)
      ++current_->hides_;
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline ShowCounter* current_ = nullptr;
  HWND window_;
  HHOOK hook_;
  int hides_ = 0;
};

// An application object of the test's own, reading its pacers from a folder
// of the test's own and starting from a fresh store. Its exit stage runs at
// the end, so that the engine is shut down again.
class PacerAppTest : public ::testing::Test {
 protected:
  PacerAppTest() {
    DeleteSettingsKey();
    app.pacersFolder = pacers.Path();
  }
  ~PacerAppTest() override {
    app.ExitInstance();
    DeleteSettingsKey();
  }

  // Start-up's steps for the pacer: the settings, then the start-up pacer.
  void StartUp() {
    app.LoadSettings();
    app.FindStartupPacer();
  }
  HWND PacerWindow() const { return app.pacer.Window().Handle(); }
  bool PacerIsVisible() const { return PacerWindow() != nullptr && IsWindowVisible(PacerWindow()); }
  void Tick() { SendMessageA(PacerWindow(), WM_TIMER, kPhaseTimerId, 0); }

  PacerTestFolder pacers;
  MessageBoxCatcher messageBoxes;
  CHalcyraApp app;
};
