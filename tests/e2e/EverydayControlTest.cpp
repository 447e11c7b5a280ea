#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "CivilDate.h"
#include "CommandIds.h"
#include "HalcyraProcess.h"
#include "PracticeLog.h"
#include "PracticeLogFile.h"
#include "ProgramVocabulary.h"
#include "UserActions.h"

namespace {

// Longer than a one-minute session with the breath that ends it, at the
// slowest rate and longest holds of a store left as it is here.
constexpr DWORD kOneMinuteSessionTimeoutMs = 100000;

bool PacerShows() { return VisibleWindowOfClass(kPacerWindowClass) != nullptr; }

// Today's minutes and sessions in the log, as the session dialog reads them.
practice_log::DayTotal TodayInLog() {
  // A missing log is read as empty text and a day without an entry gives a default total, so
  // callers can compare the session count before the file exists.
  const std::optional<std::string> text = FileText(PracticeLogPath());
  const auto days = practice_log::Read(text.value_or(std::string()));
  const auto today = days.find(civil_date::DayNumber(LocalToday()));
  return today != days.end() ? today->second : practice_log::DayTotal{};
}

// The running program's pause and timed sessions, from its command line, with
// the practice log as the test found it put back afterwards. Twelve breaths
// a minute without holds, so that a breath ends soon.
class EverydayControlTest : public RunningProgramTest {
 protected:
  void BeforeStart() override {
    EnsureStartedBeforeStore();
    // 60 s / 12 breaths makes 5 s a breath, which bounds how long a session waits for its last
    // breath to end.
    WriteStoreValue("Bpm", "12.0");
    WriteStoreValue("PauseIn", "0.0");
    WriteStoreValue("PauseEx", "0.0");
    // The tests expect exactly one session today, or no file at all, so nothing may be left from
    // earlier use.
    DeleteFileA(PracticeLogPath().c_str());
  }
  void SetUp() override {
    // A failed ASSERT in the base SetUp returns from that function only; the wrapper makes this
    // one stop as well.
    ASSERT_NO_FATAL_FAILURE(RunningProgramTest::SetUp());
    // Without this wait, a test that expects the pacer to be hidden could pass simply because it
    // had not been shown yet.
    ASSERT_TRUE(WaitUntil(PacerShows, kStartTimeoutMs));
  }

  // These members are built before SetUp, so before BeforeStart writes to the store, and destroyed
  // after TearDown.
  KeptValue keptOpacity_{"Opacity"};
  KeptValue keptGreeting_{"DisplayGreeting"};
  KeptValue keptPacer_{"LastPacerRun"};
  KeptValue keptRate_{"Bpm"};
  KeptValue keptPauseIn_{"PauseIn"};
  KeptValue keptPauseEx_{"PauseEx"};
  KeptFile keptLog_{PracticeLogPath()};
};

TEST_F(EverydayControlTest, PauseResumeAndToggleHideAndShowThePacerAndStoreNothing) {
  EXPECT_COPY_ENDS("--pause", kApplied);
  EXPECT_TRUE(WaitUntil([] { return !PacerShows(); }, kWindowTimeoutMs)) << "faded out and hidden";
  // Pausing twice is accepted and does not add up: the single resume that follows brings the pacer
  // back.
  EXPECT_COPY_ENDS("--pause", kApplied);
  EXPECT_COPY_ENDS("--resume", kApplied);
  EXPECT_TRUE(WaitUntil(PacerShows, kWindowTimeoutMs));
  EXPECT_COPY_ENDS("--toggle", kApplied);
  EXPECT_TRUE(WaitUntil([] { return !PacerShows(); }, kWindowTimeoutMs));
  EXPECT_COPY_ENDS("--toggle", kApplied);
  EXPECT_TRUE(WaitUntil(PacerShows, kWindowTimeoutMs));
  EXPECT_COPY_ENDS("--pause --resume", kBadArguments);
  EXPECT_EQ(ReadStoreValue("Bpm"), "12.0");
  EXPECT_FALSE(FileText(PracticeLogPath()).has_value()) << "no session, no log";

  const HWND menu = OpenTrayMenu(frame_);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ChooseMenuCommand(menu, command::kBreathingSession));
  const HWND dialog = WaitForWindowTitled("Breathing Session");
  ASSERT_NE(dialog, nullptr);
  // An open dialog makes the program turn these commands down, and the pacer still showing is the
  // proof that the pause had no effect.
  EXPECT_COPY_ENDS("--pause", kDialogOpen);
  EXPECT_COPY_ENDS("--session 5", kDialogOpen);
  EXPECT_TRUE(PacerShows());
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kWindowTimeoutMs));
}

TEST_F(EverydayControlTest, APausedPacerIsMeasuredAgainstAPlayingOneOverTenSeconds) {
  constexpr DWORD kMeasureMs = 10000;
  // The granularity of the thread times the platform tells: Wine counts the
  // host's scheduler ticks of 10 ms, Windows its own of 15.6 ms.
  constexpr double kSchedulerTickMs = 15.625;
  EXPECT_COPY_ENDS("--pause", kApplied);
  ASSERT_TRUE(WaitUntil([] { return !PacerShows(); }, kWindowTimeoutMs));
  const std::optional<double> pausedMs = program_.ProcessorMsOver(kMeasureMs);
  EXPECT_COPY_ENDS("--resume", kApplied);
  ASSERT_TRUE(WaitUntil(PacerShows, kWindowTimeoutMs));
  const std::optional<double> playingMs = program_.ProcessorMsOver(kMeasureMs);
  ASSERT_TRUE(pausedMs && playingMs) << "the platform tells the program's processor time";
  std::printf("processor time over %lu s: paused %.0f ms, playing %.0f ms\n", kMeasureMs / 1000, *pausedMs,
              *playingMs);
  EXPECT_TRUE(*pausedMs <= *playingMs / 10 || *pausedMs <= kSchedulerTickMs)
      << "a paused pacer does no work: paused " << *pausedMs << " ms, playing " << *playingMs << " ms";
}

TEST_F(EverydayControlTest, EndSessionEndsAtOnceAndItsMinutesGoIntoTheLog) {
  EXPECT_COPY_ENDS("--session 0", kBadArguments);
  EXPECT_COPY_ENDS("--session 5", kApplied);
  // Three seconds is inside the first 5 s breath, so an ending that waited for the breath would
  // not yet be in the log.
  Sleep(3000);
  EXPECT_COPY_ENDS("--end-session", kApplied);
  EXPECT_EQ(TodayInLog().sessions, 1);
  EXPECT_TRUE(PacerShows()) << "ended at once, and the pacer breathes on";
  // None runs now: there is nothing to end.
  EXPECT_COPY_ENDS("--end-session", kApplied);
  EXPECT_EQ(TodayInLog().sessions, 1);
  const std::optional<std::string> log = FileText(PracticeLogPath());
  ASSERT_TRUE(log.has_value());
  // Searching backwards from position 0 can match only at the very start, so 0 means that the log
  // begins with this header line.
  EXPECT_EQ(log->rfind("date,minutes,sessions\r\n", 0), 0u) << *log;
}

TEST_F(EverydayControlTest, TheEndOfTheWindowsSessionLogsTheRunningSessionBeforeTheProcessMayEnd) {
  EXPECT_COPY_ENDS("--session 5", kApplied);
  // A span of the session, so that it has minutes to log.
  Sleep(3000);
  EXPECT_EQ(SendBounded(frame_, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE) << "the end is not refused";
  SendBounded(frame_, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
  EXPECT_TRUE(program_.IsRunning()) << "an end called off ends nothing";
  EXPECT_FALSE(FileText(PracticeLogPath()).has_value());
  EXPECT_EQ(SendBounded(frame_, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  SendBounded(frame_, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  // As Windows may, once the frame has answered.
  program_.Kill();
  const practice_log::DayTotal today = TodayInLog();
  EXPECT_EQ(today.sessions, 1);
  EXPECT_GE(today.minutesTenths, 0);
  EXPECT_LE(today.minutesTenths, 2);
}

TEST_F(EverydayControlTest, AClosedFrameEndsTheProgramAsExitDoesWithTheSessionLogged) {
  EXPECT_COPY_ENDS("--session 5", kApplied);
  PostMessageA(frame_, WM_CLOSE, 0, 0);
  DWORD code = 99;
  ASSERT_TRUE(program_.WaitForExit(kExitTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(TodayInLog().sessions, 1);
  EXPECT_EQ(ReadStoreValue("Bpm"), "12.0") << "nothing else is written";
}

TEST_F(EverydayControlTest, AOneMinuteSessionPausesThePacerAtTheEndOfItsBreathAndIsLogged) {
  EXPECT_COPY_ENDS("--session 1", kApplied);
  EXPECT_TRUE(WaitUntil([] { return TodayInLog().sessions == 1; }, kOneMinuteSessionTimeoutMs));
  const practice_log::DayTotal today = TodayInLog();
  // Minutes are held in tenths. Sixty seconds give 10; one more 5 s breath makes 65 s, or 1.08
  // minutes, which stays within 11.
  EXPECT_GE(today.minutesTenths, 10) << "a whole minute of play";
  EXPECT_LE(today.minutesTenths, 11) << "and the breath under way";
  EXPECT_TRUE(WaitUntil([] { return !PacerShows(); }, kWindowTimeoutMs)) << "the ending the option chooses";
  std::printf("practice log after a one-minute session:\n%s",
              FileText(PracticeLogPath()).value_or("").c_str());
}

}  // namespace
