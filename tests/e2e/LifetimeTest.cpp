#include <gtest/gtest.h>

#include "HalcyraProcess.h"

namespace {

constexpr char kTitle[] = "Halcyra  ";
constexpr UINT kAppExitCommand = 57665;
constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kExitTimeoutMs = 10000;

class LifetimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WindowsTitled(kTitle).empty()) << "another copy is already running";
    ASSERT_TRUE(first_.Start());
    ASSERT_TRUE(WaitUntil([] { return WindowsTitled(kTitle).size() == 1; }, kStartTimeoutMs));
  }

  HalcyraProcess first_;
};

TEST_F(LifetimeTest, MainFrameIsHiddenAndTheExitCommandEndsTheProgramCleanly) {
  const HWND frame = WindowsTitled(kTitle).front();
  EXPECT_FALSE(IsWindowVisible(frame));

  SendMessageA(frame, WM_COMMAND, kAppExitCommand, 0);
  DWORD code = 1;
  ASSERT_TRUE(first_.WaitForExit(kExitTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(WindowsTitled(kTitle).empty());
}

TEST_F(LifetimeTest, ASecondCopyEndsAtOnceAndLeavesOne) {
  HalcyraProcess second;
  ASSERT_TRUE(second.Start());
  DWORD code = 1;
  ASSERT_TRUE(second.WaitForExit(kStartTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(first_.IsRunning());
  EXPECT_EQ(WindowsTitled(kTitle).size(), 1u);

  SendMessageA(WindowsTitled(kTitle).front(), WM_COMMAND, kAppExitCommand, 0);
  ASSERT_TRUE(first_.WaitForExit(kExitTimeoutMs, code));
}

}  // namespace
