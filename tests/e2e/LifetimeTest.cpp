#include <gtest/gtest.h>

#include "HalcyraProcess.h"
#include "ProgramVocabulary.h"
#include "UserActions.h"

namespace {

// The framework's own exit command, which closes the frame.
constexpr UINT kAppExitCommand = 57665;

class LifetimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WindowsTitled(kMainFrameTitle).empty()) << "another copy is already running";
    ASSERT_TRUE(first_.Start());
    ASSERT_TRUE(WaitForOneMainFrame());
  }

  HalcyraProcess first_;
};

TEST_F(LifetimeTest, MainFrameIsHiddenAndTheExitCommandEndsTheProgramCleanly) {
  const HWND frame = WindowsTitled(kMainFrameTitle).front();
  EXPECT_FALSE(IsWindowVisible(frame));

  SendMessageA(frame, WM_COMMAND, kAppExitCommand, 0);
  DWORD code = 1;
  ASSERT_TRUE(first_.WaitForExit(kExitTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(WindowsTitled(kMainFrameTitle).empty());
}

TEST_F(LifetimeTest, ASecondCopyEndsAtOnceAndLeavesOne) {
  HalcyraProcess second;
  ASSERT_TRUE(second.Start());
  DWORD code = 1;
  ASSERT_TRUE(second.WaitForExit(kStartTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(first_.IsRunning());
  EXPECT_EQ(WindowsTitled(kMainFrameTitle).size(), 1u);

  SendMessageA(WindowsTitled(kMainFrameTitle).front(), WM_COMMAND, kAppExitCommand, 0);
  ASSERT_TRUE(first_.WaitForExit(kExitTimeoutMs, code));
}

}  // namespace
