#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <optional>

#include "HalcyraProcess.h"
#include "ProgramVocabulary.h"
#include "UserActions.h"

namespace {

// What the running program does when the desktop changes under it. It plays
// the costliest of the shipped pacers at the fastest rate, without the
// greeting, so that its drawing stands out from whatever else it does.
class DesktopChangesTest : public RunningProgramTest {
 protected:
  void BeforeStart() override {
    WriteStoreValue("DisplayGreeting", "0");
    WriteStoreValue("LastPacerRun", "amber rings.aad");
    WriteStoreValue("Bpm", "12.0");
  }

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RunningProgramTest::SetUp());
    ASSERT_TRUE(WaitUntil([this] { return TrayIconExists(frame_); }, kStartTimeoutMs));
    ASSERT_NE(WaitForPacerWindow(), nullptr);
  }

  // The processor time the program spends over durationMs, in milliseconds.
  double ProcessorMsOver(DWORD durationMs) const {
    const std::optional<double> spent = program_.ProcessorMsOver(durationMs);
    EXPECT_TRUE(spent.has_value()) << "the platform tells the program's processor time";
    return spent.value_or(0.0);
  }

  void PostSessionChange(WPARAM event) const {
    PostMessageA(frame_, WM_WTSSESSION_CHANGE, event, 1);
    // Sent after the posted change, so it returns once the change is handled.
    SendBounded(frame_, WM_NULL, 0, 0);
  }

  KeptValue keptGreeting_{"DisplayGreeting"};
  KeptValue keptLastPacer_{"LastPacerRun"};
  KeptValue keptRate_{"Bpm"};
};

TEST_F(DesktopChangesTest, TheTrayIconComesBackWhenTheShellStartsAgain) {
  DeleteTrayIcon(frame_);
  ASSERT_FALSE(TrayIconExists(frame_));
  // As a shell that starts again announces itself to every top-level window.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(HWND_BROADCAST, RegisterWindowMessageA("TaskbarCreated"), 0, 0, SMTO_ABORTIFHUNG,
                      kSendTimeoutMs, &ignored);
  EXPECT_TRUE(WaitUntil([this] { return TrayIconExists(frame_); }, kWindowTimeoutMs));
}

TEST_F(DesktopChangesTest, ALockedProgramSpendsFarLessProcessorTimeThanAnUnlockedOne) {
  constexpr DWORD kMeasureMs = 10000;
  PostSessionChange(WTS_SESSION_LOCK);
  const double lockedMs = ProcessorMsOver(kMeasureMs);
  PostSessionChange(WTS_SESSION_UNLOCK);
  const double unlockedMs = ProcessorMsOver(kMeasureMs);
  std::printf("processor time over %lu s: locked %.0f ms, unlocked %.0f ms\n", kMeasureMs / 1000, lockedMs,
              unlockedMs);
  // The pacer's drawing is nearly all the program does; a wide margin keeps
  // a busy machine from deciding the outcome.
  EXPECT_LT(lockedMs * 5, unlockedMs);
  EXPECT_TRUE(program_.IsRunning());
}

}  // namespace
