/*
 * Checks that the hidden main frame ends the program with code 0 on the exit command, and that a
 * second copy started beside the fixture's program ends by itself and leaves the first one
 * running.
 */
#include <gtest/gtest.h>

#include "FrameWnd.h"
#include "HalcyraProcess.h"
#include "ProgramVocabulary.h"
#include "UserActions.h"

namespace {

// The first copy is the fixture's program.
using LifetimeTest = RunningProgramTest;

TEST_F(LifetimeTest, MainFrameIsHiddenAndTheExitCommandEndsTheProgramCleanly) {
  EXPECT_FALSE(IsWindowVisible(frame_));

  SendBounded(frame_, WM_COMMAND, fw::kAppExitCommand, 0);
  // Starting from 1 means that the check for 0 can pass only on a code really read from the
  // process.
  DWORD code = 1;
  ASSERT_TRUE(program_.WaitForExit(kExitTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(WindowsTitled(kMainFrameTitle).empty());
}

TEST_F(LifetimeTest, ASecondCopyEndsAtOnceAndLeavesOne) {
  HalcyraProcess second;
  ASSERT_TRUE(second.Start());
  DWORD code = 1;
  ASSERT_TRUE(second.WaitForExit(kStartTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(program_.IsRunning());
  EXPECT_EQ(WindowsTitled(kMainFrameTitle).size(), 1u);

  SendBounded(frame_, WM_COMMAND, fw::kAppExitCommand, 0);
  ASSERT_TRUE(program_.WaitForExit(kExitTimeoutMs, code));
}

}  // namespace
