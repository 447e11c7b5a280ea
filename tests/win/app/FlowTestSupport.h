#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ControlSteps.h"
#include "DialogSteps.h"
#include "FrameWnd.h"
#include "PacerTestSupport.h"
#include "TestWindows.h"

// The application's dialog flows with a real pacer playing: a frame as the
// main window passes the dialogs' commands on to the application object, as
// the program's main frame does, and the steps work the dialogs the flows
// open.
class FlowTestFrame : public fw::CFrameWnd {};

class DialogFlowTest : public PacerAppTest {
 protected:
  static void SetUpTestSuite() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
  }
  void SetUp() override {
    ASSERT_TRUE(frame.Create("DialogFlowTestFrame", "Dialog Flow Test Frame"));
    app.SetMainWnd(&frame);
    pacers.AddPacer("long blue bar.aad");
    StartUp();
    ASSERT_TRUE(PacerIsVisible());
  }
  void TearDown() override {
    app.SetMainWnd(nullptr);
    if (frame.GetSafeHwnd() != nullptr) DestroyWindow(frame.GetSafeHwnd());
    // The frame's end posts the quit message, which would end the next modal loop.
    while (TakeQuitCode() != kNoQuitCode) {
    }
  }

  // Runs a command as the frame receives it, with the steps working the
  // dialogs it opens; fails when a step's dialog never showed.
  void Run(UINT command, DialogSteps& steps) {
    SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
    EXPECT_TRUE(steps.AllRan()) << "a dialog of the steps never showed";
    EXPECT_FALSE(steps.TimedOut()) << "a dialog was left open";
  }

  std::string IniText() const {
    std::ifstream file(app.pacerIniPath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  FlowTestFrame frame;
};

// The visible dialogs of this thread with the caption.
inline int OpenDialogsTitled(const char* caption) {
  struct Search {
    const char* caption;
    int found;
  } search{caption, 0};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) {
        auto* s = reinterpret_cast<Search*>(data);
        char text[128] = {};
        GetWindowTextA(window, text, sizeof text);
        if (IsWindowVisible(window) && std::string(text) == s->caption) ++s->found;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}
