#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ControlSteps.h"
#include "FrameWnd.h"
#include "Scoped.h"
#include "TestWindows.h"
#include "WinApp.h"

// What the Wine tests of the dialogs share: a frame as the main window, an
// application object that notes each command with what its handler reads
// from the open dialog, and the user's steps on the controls.

class CommandRecordingApp : public fw::CWinApp {
 public:
  // Called for each command; the test reads the open dialog in it.
  std::function<void(UINT)> onCommand;
  std::vector<UINT> commands;

  bool OnCommand(UINT id) override {
    commands.push_back(id);
    if (onCommand) onCommand(id);
    return true;
  }
};

class DialogTestFrame : public fw::CFrameWnd {};

// A frame as the main window of an application object of type App, made
// before each test and gone after it.
template <typename App>
class MainFrameDialogTestOf : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
  }
  void SetUp() override {
    ASSERT_TRUE(frame.Create("DialogTestFrame", "Dialog Test Frame"));
    app.SetMainWnd(&frame);
  }
  void TearDown() override {
    if (frame.GetSafeHwnd() != nullptr) DestroyWindow(frame.GetSafeHwnd());
    // The frame's end posts the quit message, which would end the next modal loop.
    while (TakeQuitCode() != kNoQuitCode) {
    }
  }

  App app;
  DialogTestFrame frame;
};

using MainFrameDialogTest = MainFrameDialogTestOf<CommandRecordingApp>;

// The focus moves from the box to another control of the dialog.
inline void Leave(HWND dialog, int box, int next) {
  SetFocus(GetDlgItem(dialog, box));
  SetFocus(GetDlgItem(dialog, next));
}

inline void CloseWithCancel(HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); }

inline void ExpectCentredOnTheDesktop(HWND window) {
  RECT own{};
  RECT desktop{};
  GetWindowRect(window, &own);
  GetWindowRect(GetDesktopWindow(), &desktop);
  EXPECT_LE(std::abs((own.left + own.right) - (desktop.left + desktop.right)), 2);
  EXPECT_LE(std::abs((own.top + own.bottom) - (desktop.top + desktop.bottom)), 2);
}

inline void ExpectClientSizeInDialogUnits(HWND window, LONG cx, LONG cy) {
  RECT client{};
  GetClientRect(window, &client);
  RECT units{0, 0, cx, cy};
  MapDialogRect(window, &units);
  EXPECT_EQ(client.right, units.right);
  EXPECT_EQ(client.bottom, units.bottom);
}

// The label's font is the emphasised one made from the dialog's font: the
// same face and character set, the weight, a cell height of the dialog font's
// text-metric height plus the offset.
inline void ExpectEmphasised(HWND dialog, int label, LONG weight, LONG heightOffset) {
  SCOPED_TRACE(::testing::Message() << "label " << label);
  const auto dialogFont = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
  const auto labelFont = reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog, label, WM_GETFONT, 0, 0));
  ASSERT_NE(labelFont, dialogFont);
  LOGFONTA dialogLog{};
  LOGFONTA labelLog{};
  GetObjectA(dialogFont, sizeof dialogLog, &dialogLog);
  GetObjectA(labelFont, sizeof labelLog, &labelLog);
  TEXTMETRICA metrics{};
  {
    const fw::ScopedGetDC dc(dialog);
    const fw::ScopedSelectObject selected(dc.Get(), dialogFont);
    GetTextMetricsA(dc.Get(), &metrics);
  }
  EXPECT_EQ(labelLog.lfWeight, weight);
  EXPECT_EQ(labelLog.lfHeight, metrics.tmHeight + heightOffset);
  EXPECT_STREQ(labelLog.lfFaceName, dialogLog.lfFaceName);
  EXPECT_EQ(labelLog.lfCharSet, dialogLog.lfCharSet);
  EXPECT_EQ(labelLog.lfItalic, 0);
}

inline HFONT FontOf(HWND dialog, int label) {
  return reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog, label, WM_GETFONT, 0, 0));
}
