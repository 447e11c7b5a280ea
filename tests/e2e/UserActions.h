#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "HalcyraProcess.h"
#include "ProgramVocabulary.h"

// What the tests do to the running program from outside, as a user (or a
// registry editor) would. Every step is bounded by the program's timeouts.

// The main frame once exactly one is there, within the start timeout; none
// otherwise.
HWND WaitForOneMainFrame();

// A key pressed and released in whatever control of the dialog's thread has
// the keyboard focus, as the keyboard posts them there.
void PressKeyInFocus(HWND dialog, WPARAM key);

// Bits per pixel of the display this driver, and the program it starts, run on.
int DisplayBitsPerPixel();

// The visible window with the title, once there is one within the timeout;
// none otherwise.
HWND WaitForWindowTitled(const char* title);

// The first visible top-level window of the class, or none.
HWND VisibleWindowOfClass(const char* className);

// The pacer window once it shows within the timeout; none otherwise.
HWND WaitForPacerWindow(DWORD timeoutMs = kStartTimeoutMs);

// The other process's windows answer sent messages within the send timeout,
// or the message is given up; 0 then.
LRESULT SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Asks the shell whether the frame has its tray icon.
bool TrayIconExists(HWND frame);
// Takes the frame's tray icon off the tray, as a shell that ends loses it.
void DeleteTrayIcon(HWND frame);

// Right-clicks the tray icon, as the shell reports it, and waits for the
// menu; none when it did not open in time.
HWND OpenTrayMenu(HWND frame);
// Chooses the tray menu's item of the command with the keyboard, as many
// presses down as the program's tray menu puts it from its top; false when
// the menu holds no such item.
[[nodiscard]] bool ChooseMenuCommand(HWND menu, UINT command);

// Opens the sub-menu of the tray menu that holds heldCommand in the
// program's menu resource and chooses its item at position, counting from 0
// and passing over separators as the keyboard does: the items a sub-menu is
// given as it opens are not in the resource. False when the tray menu holds
// no such sub-menu.
[[nodiscard]] bool ChooseFromSubmenu(HWND menu, UINT heldCommand, int position);

// A second copy's exit status, with what it printed when that is not the
// one expected.
#define EXPECT_COPY_ENDS(arguments, status)                                                       \
  do {                                                                                            \
    const std::optional<FinishedCopy> copy = RunCopy(arguments);                                  \
    ASSERT_TRUE(copy.has_value()) << (arguments) << " did not end in time";                       \
    EXPECT_EQ(copy->exitCode, static_cast<DWORD>(status)) << (arguments) << ": " << copy->output; \
  } while (false)

// Sends the Exit command and waits for the process to end; false when it did
// not end in time.
[[nodiscard]] bool ExitProgram(HalcyraProcess& program, HWND frame);

// A text value of the settings key; none when the key or the value is missing.
std::optional<std::string> ReadStoreValue(const char* name);
// Stored as the program stores its own: the text without a terminating zero.
void WriteStoreValue(const char* name, const std::string& text);
void DeleteStoreValue(const char* name);
// The store as a test found it, put back when the test ends.
class KeptValue {
 public:
  explicit KeptValue(const char* name) : name_(name), kept_(ReadStoreValue(name)) {}
  ~KeptValue() {
    if (kept_)
      WriteStoreValue(name_, *kept_);
    else
      DeleteStoreValue(name_);
  }
  KeptValue(const KeptValue&) = delete;
  KeptValue& operator=(const KeptValue&) = delete;

 private:
  const char* name_;
  std::optional<std::string> kept_;
};

// A value of the Patterns key below the settings key, as a registry editor
// sees it; none when the key or the value is missing.
std::optional<std::string> ReadStoredPattern(const char* name);
void WriteStoredPattern(const char* name, const std::string& text);
// Removes the Patterns key with everything in it.
void DeleteStoredPatterns();

// A file as a test found it (or its absence), put back when the test ends.
class KeptFile {
 public:
  explicit KeptFile(std::string path);
  ~KeptFile();
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;

 private:
  std::string path_;
  std::optional<std::string> kept_;
};

// The whole text of a file; none when it cannot be read.
std::optional<std::string> FileText(const std::string& path);

// Makes the settings key when an earlier test removed it, so that values can
// be written before a start; the key is left as it is otherwise.
void EnsureStore();
// A store the program has run with before, as the default pacer's and without
// the greeting: a start then is no first run and opens no window of its own.
void EnsureStartedBeforeStore();
// Removes the settings key, so that the next start is a first run.
void DeleteStore();
// Removes the pacer settings files an earlier run wrote under the user's
// application-data folder, which would otherwise be read in place of those
// beside the pacers.
void DeleteUserPacerSettings();

// Each test starts the program, once no other copy runs, and has its main
// frame; the program is ended by its Exit command after the test, or by force
// when that fails. A subclass prepares the store or the registry in
// BeforeStart.
class RunningProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WindowsTitled(kMainFrameTitle).empty()) << "another copy is already running";
    DeleteUserPacerSettings();
    ASSERT_NO_FATAL_FAILURE(BeforeStart());
    ASSERT_TRUE(program_.Start());
    frame_ = WaitForOneMainFrame();
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override {
    if (program_.IsRunning() && !ExitProgram(program_, frame_)) program_.Kill();
  }

  virtual void BeforeStart() {}

  HalcyraProcess program_;
  HWND frame_ = nullptr;
};
