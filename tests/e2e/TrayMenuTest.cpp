/*
 * Drives the tray icon and its menu from outside the program and checks the outcome: whether the
 * icon exists, how the process ended, and which address the shell passed on. The fixture registers
 * the recorder in its BeforeStart hook and lets a test begin only once the icon is there. The menu
 * tests then open the menu, choose a command and wait for its effect.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "CommandIds.h"
#include "HalcyraProcess.h"
#include "ProductAddresses.h"
#include "ProgramVocabulary.h"
#include "ShellOpenRecorder.h"
#include "UserActions.h"

namespace {

class TrayMenuTest : public RunningProgramTest {
 protected:
  void SetUp() override {
    // A failed ASSERT in the base returns from the base only; the wrapper stops here too, before
    // frame_ is used.
    ASSERT_NO_FATAL_FAILURE(RunningProgramTest::SetUp());
    // The frame gets its title before start-up adds the icon.
    ASSERT_TRUE(WaitUntil([this] { return TrayIconExists(frame_); }, kStartTimeoutMs));
  }

  void BeforeStart() override { ASSERT_TRUE(shell_.Register()); }

  std::string RecordedAddress() const { return shell_.RecordedAddress(); }

  // Its destruction with the fixture puts the earlier open commands back.
  ShellOpenRecorder shell_;
};

TEST_F(TrayMenuTest, ExitFromTheMenuRemovesTheIconAndEndsTheProgram) {
  const HWND menu = OpenTrayMenu(frame_);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ChooseMenuCommand(menu, command::kExitProgram));
  // Starts as a failure, so a status that was never filled in cannot pass for 0.
  DWORD code = 1;
  ASSERT_TRUE(program_.WaitForExit(kExitTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(WindowsTitled(kMainFrameTitle).empty());
  // Wine also drops the icons of a destroyed window, so this alone cannot
  // tell the program's removal from the platform's; the next test can.
  EXPECT_FALSE(TrayIconExists(frame_));
}

TEST_F(TrayMenuTest, TheFrameMenusTrayIconCommandsRemoveAndAddTheIcon) {
  // Sent and not posted, so the icon can be checked straight afterwards without polling.
  SendBounded(frame_, WM_COMMAND, command::kRemoveTrayIcon, 0);
  EXPECT_FALSE(TrayIconExists(frame_));
  SendBounded(frame_, WM_COMMAND, command::kAddTrayIcon, 0);
  EXPECT_TRUE(TrayIconExists(frame_)) << "the image is kept, so the icon can come back";
  EXPECT_TRUE(program_.IsRunning());
}

TEST_F(TrayMenuTest, SendToFriendHandsTheShellTheExactMailAddress) {
  const HWND menu = OpenTrayMenu(frame_);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ChooseMenuCommand(menu, command::kSendToFriend));
  // The recorder writes its argument unchanged, so the double blanks and the %0d%0a escapes must
  // match to the character.
  EXPECT_EQ(
      RecordedAddress(),
      std::string("mailto:?Subject=For STRESSED OUT Computer Users&body=Check this out.  It's interesting.  "
                  "Could be really valuable too.  It's a solution for tension and anxiety at the computer, "
                  "and it works in a way that I have never seen before.  %0d%0a%0d%0aYou can try it "
                  "yourself at  ") +
          kWebsiteHost + " %0d%0a%0d%0a");
  EXPECT_TRUE(program_.IsRunning());
}

TEST_F(TrayMenuTest, GoToWebsiteHandsTheShellTheTrackingAddress) {
  const HWND menu = OpenTrayMenu(frame_);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ChooseMenuCommand(menu, command::kGoToWebsite));
  EXPECT_EQ(RecordedAddress(), kWebsiteTrackingAddress);
  // The comparison above follows the constant wherever it goes; this one pins down its ending.
  EXPECT_TRUE(std::string(kWebsiteTrackingAddress).ends_with("/app/adtrack.asp?AdID=134537"));
  EXPECT_TRUE(program_.IsRunning());
}

}  // namespace
