#include <gtest/gtest.h>

#include <vector>

#include "FrameWnd.h"
#include "RecordingApp.h"
#include "TestWindows.h"
#include "WinApp.h"

namespace {

class TestFrame : public fw::CFrameWnd {};

TEST(FrameWndTest, PassesCommandsToTheApplicationAndClosesOnTheExitCommand) {
  RecordingApp app;
  TestFrame frame;
  ASSERT_TRUE(frame.Create("FrameWndTestClass", "Frame Test"));
  app.SetMainWnd(&frame);
  const HWND window = frame.GetSafeHwnd();
  EXPECT_FALSE(IsWindowVisible(window));

  SendMessageA(window, WM_COMMAND, 32776, 0);
  EXPECT_EQ(app.commands, std::vector<UINT>{32776});
  EXPECT_EQ(TakeQuitCode(), kNoQuitCode);

  SendMessageA(window, WM_COMMAND, fw::kAppExitCommand, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
  EXPECT_EQ(app.MainWnd(), nullptr);
  EXPECT_NE(TakeQuitCode(), kNoQuitCode);
  EXPECT_EQ(app.commands.size(), 1u) << "the exit command is the frame's own";
}

TEST(FrameWndTest, TheMessageLoopEndsWithTheQuitCodeAndRunsExitInstance) {
  class ExitApp : public fw::CWinApp {
   public:
    bool exited = false;
    int ExitInstance() override {
      exited = true;
      return CWinApp::ExitInstance();
    }
  } app;
  // Posted before Run, so the loop finds the quit message waiting and ends at once with 3.
  PostQuitMessage(3);
  EXPECT_EQ(app.Run(), 3);
  EXPECT_TRUE(app.exited);
}

TEST(FrameWndTest, ACreationMessageFromElsewhereLeavesTheFrameBoundToItsObject) {
  RecordingApp app;
  TestFrame frame;
  ASSERT_TRUE(frame.Create("FrameWndTestClass", "Frame Test"));
  app.SetMainWnd(&frame);
  const HWND window = frame.GetSafeHwnd();
  // Another live frame, so that binding to it shows as a wrong binding
  // rather than a crash.
  TestFrame impostor;
  CREATESTRUCTA record = {};
  record.lpCreateParams = &impostor;
  record.lpszClass = "FrameWndTestClass";
  record.lpszName = "Another Title";
  SendMessageA(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&record));
  char title[32] = {};
  GetWindowTextA(window, title, sizeof title);
  EXPECT_STREQ(title, "Frame Test") << "the frame is found by its title";
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&frame));
  EXPECT_EQ(frame.GetSafeHwnd(), window);
  EXPECT_EQ(impostor.GetSafeHwnd(), nullptr);
  SendMessageA(window, WM_COMMAND, 32776, 0);
  EXPECT_EQ(app.commands, std::vector<UINT>{32776}) << "commands still reach the application";
  DestroyWindow(window);
  static_cast<void>(TakeQuitCode());
}

}  // namespace
