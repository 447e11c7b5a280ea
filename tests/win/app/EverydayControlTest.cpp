#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "BreathingSessionIds.h"
#include "CommandIds.h"
#include "FlowTestSupport.h"
#include "PracticeLog.h"
#include "PracticeLogFile.h"
#include "TempFile.h"
#include "TrayResourceIds.h"

namespace {

// FakeNow is a plain function with no object behind it, so the time it answers has to live outside
// the fixture. The value outlives a test, which is why SetUp puts it back to 0.
int64_t fakeNowMs = 0;
int64_t FakeNow() { return fakeNowMs; }

constexpr int64_t kSecond = 1000;

// Opened as binary so that the log's "\r\n" is compared as it was written; text mode would turn it
// into "\n". A file that cannot be opened gives an empty string.
std::string WholeText(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The minutes are passed as text because the log keeps them with one decimal: "2.5" and 2 give
// today's ISO date followed by ",2.5,2". The line end is left to the caller.
std::string TodayRow(const char* minutes, int sessions) {
  return civil_date::IsoText(LocalToday()) + "," + minutes + "," + std::to_string(sessions);
}

// The pause and the timed sessions with a real pacer playing fast, on a
// session clock of the test's own and a practice log in a file of its own.
class EverydayControlTest : public DialogFlowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(DialogFlowTest::SetUp());
    fakeNowMs = 0;
    app.PauseAndSessionPart().SetSessionTime(&FakeNow);
    app.PauseAndSessionPart().practiceLogPath = log.Path();
    // 12 breaths a minute at 5 frames, for every restart too: whole breaths
    // in a few ticks of half a second.
    app.AcceptRate(1200);
    app.ApplyRate(app.bpm);
  }

  HWND Pacer() const { return PacerWindow(); }
  void FadeTick() { SendMessageA(Pacer(), WM_TIMER, kFadeTimerId, 0); }
  // Runs the fade to its end, as its timer would.
  void FinishFade() {
    for (int step = 0; step < 20; ++step) FadeTick();
  }
  // Whether the pacer's tick came within longer than any of its intervals.
  bool PhaseTickCame() const {
    Sleep(600);
    bool came = false;
    MSG tick = {};
    while (PeekMessageA(&tick, Pacer(), WM_TIMER, WM_TIMER, PM_REMOVE) != FALSE)
      if (tick.wParam == kPhaseTimerId) came = true;
    return came;
  }
  // Ticks until the pacer enters the phase, at most a breath and a half.
  void TickUntilEntering(PhaseState phase) {
    const PhaseState start = app.pacer.Window().Phase();
    for (int tick = 0; tick < 30; ++tick) {
      const PhaseState before = app.pacer.Window().Phase();
      Tick();
      if (app.pacer.Window().Phase() == phase && before != phase && (tick > 0 || start != phase)) return;
    }
    ADD_FAILURE() << "the pacer never entered the phase";
  }
  std::string MenuText(UINT command) {
    const fw::ScopedMenu menu(LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAY_MENU)));
    const HMENU popup = GetSubMenu(menu.Get(), 0);
    app.OnTrayMenuShowing(popup);
    char text[128] = {};
    GetMenuStringA(popup, command, text, sizeof text, MF_BYCOMMAND);
    return text;
  }
  // Dispatches what comes, the session's own timer with it, until the
  // condition holds or the time runs out.
  template <typename Condition>
  bool DispatchUntil(Condition condition, DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    while (!condition()) {
      if (GetTickCount64() > deadline) return false;
      DispatchMessagesForAWhile(10);
    }
    return true;
  }
  void DesktopUnseen() { static_cast<CDesktopSightListener&>(app).OnDesktopUnseen(); }
  void DesktopSeen() { static_cast<CDesktopSightListener&>(app).OnDesktopSeen(); }

  TempFile log;
};

TEST_F(EverydayControlTest, PausePacerFadesThePacerOutAndTheMenuSaysWhatTheItemsDoNow) {
  EXPECT_EQ(MenuText(command::kPausePacer), "Pause pacer");
  EXPECT_EQ(MenuText(command::kBreathingSession), "Breathing session...");
  SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, command::kPausePacer, 0);
  EXPECT_TRUE(app.PauseAndSessionPart().PacerPausedByUser());
  EXPECT_TRUE(PacerIsVisible()) << "fading out";
  FinishFade();
  EXPECT_FALSE(PacerIsVisible());
  EXPECT_EQ(MenuText(command::kPausePacer), "Resume pacer");
  app.PauseAndSessionPart().StartSession(10, SessionEnd::kPausePacer);
  EXPECT_FALSE(app.PauseAndSessionPart().PacerPausedByUser()) << "a session's start resumes the pacer";
  fakeNowMs += 61 * kSecond;
  EXPECT_EQ(MenuText(command::kPausePacer), "Pause pacer");
  EXPECT_EQ(MenuText(command::kBreathingSession), "End session (9 min left)");
  SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, command::kBreathingSession, 0);
  EXPECT_FALSE(app.PauseAndSessionPart().SessionRuns()) << "the item ends the session that runs";
  EXPECT_EQ(MenuText(command::kBreathingSession), "Breathing session...");
}

TEST_F(EverydayControlTest, AUserPauseHoldsThroughEveryChangeAndNoneShowsThePacer) {
  pacers.AddPacer("teal circle.aad");
  app.PauseAndSessionPart().PausePacer();
  FinishFade();
  const std::pair<const char*, std::function<void()>> events[] = {
      {"a lock and unlock",
       [&] {
         DesktopUnseen();
         DesktopSeen();
       }},
      {"a change of shape", [&] { app.TakeChosenPacer(pacers.FilePath("teal circle.aad"), {}); }},
      {"a preview", [&] { app.ApplyRate(1100); }},
      {"a change of appearance", [&] { app.ApplyAppearance(300, 150, 150); }},
      {"a restart", [&] { app.RestartPacer(); }},
      {"Stop and Animate",
       [&] {
         SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, command::kStopPacer, 0);
         SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, command::kStartPacer, 0);
       }},
  };
  for (const auto& [event, happen] : events) {
    SCOPED_TRACE(event);
    happen();
    EXPECT_TRUE(app.pacer.Playing());
    EXPECT_FALSE(PacerIsVisible());
    EXPECT_FALSE(PhaseTickCame());
  }
  EXPECT_EQ(app.pacerName, "teal circle.aad");
  app.PauseAndSessionPart().ResumePacer();
  EXPECT_TRUE(PacerIsVisible());
  FinishFade();
  EXPECT_TRUE(PhaseTickCame());
}

TEST_F(EverydayControlTest, TheSessionClockStopsWhileUnseenOrPausedAndTheSessionEndsAtTheBreathsEnd) {
  app.PauseAndSessionPart().StartSession(1, SessionEnd::kPausePacer);
  fakeNowMs += 20 * kSecond;
  DesktopUnseen();
  fakeNowMs += 10 * 60 * kSecond;
  DesktopSeen();
  fakeNowMs += 20 * kSecond;
  app.PauseAndSessionPart().PausePacer();
  fakeNowMs += 10 * 60 * kSecond;
  app.PauseAndSessionPart().ResumePacer();
  FinishFade();
  fakeNowMs += 19 * kSecond;
  TickUntilEntering(PhaseState::kInhale);
  EXPECT_TRUE(app.PauseAndSessionPart().SessionRuns()) << "59 seconds counted of a minute";
  fakeNowMs += 2 * kSecond;
  // Due now, in the middle of a breath: it runs to the end of the hold after
  // the exhale.
  TickUntilEntering(PhaseState::kExhale);
  EXPECT_TRUE(app.PauseAndSessionPart().SessionRuns());
  TickUntilEntering(PhaseState::kHoldAfterExhale);
  EXPECT_TRUE(app.PauseAndSessionPart().SessionRuns());
  Tick();
  ASSERT_EQ(app.pacer.Window().Phase(), PhaseState::kInhale);
  EXPECT_FALSE(app.PauseAndSessionPart().SessionRuns());
  EXPECT_TRUE(app.PauseAndSessionPart().PacerPausedByUser()) << "the ending chosen";
  EXPECT_EQ(WholeText(log.Path()), "date,minutes,sessions\r\n" + TodayRow("1.0", 1) + "\r\n");
}

TEST_F(EverydayControlTest, EndSessionCountsTheMinutesSoFarAndAKeptBreathingEndDoesNotPause) {
  app.PauseAndSessionPart().StartSession(5, SessionEnd::kKeepBreathing);
  fakeNowMs += 90 * kSecond;
  app.PauseAndSessionPart().EndSession();
  EXPECT_FALSE(app.PauseAndSessionPart().SessionRuns());
  EXPECT_FALSE(app.PauseAndSessionPart().PacerPausedByUser());
  app.PauseAndSessionPart().StartSession(1, SessionEnd::kKeepBreathing);
  fakeNowMs += 61 * kSecond;
  TickUntilEntering(PhaseState::kInhale);
  EXPECT_FALSE(app.PauseAndSessionPart().SessionRuns());
  EXPECT_FALSE(app.PauseAndSessionPart().PacerPausedByUser());
  EXPECT_TRUE(PhaseTickCame());
  EXPECT_EQ(WholeText(log.Path()), "date,minutes,sessions\r\n" + TodayRow("2.5", 2) + "\r\n");
}

TEST_F(EverydayControlTest, ASessionCutShortByTheProgramsEndCountsItsMinutes) {
  app.PauseAndSessionPart().StartSession(10, SessionEnd::kPausePacer);
  fakeNowMs += 3 * 60 * kSecond;
  app.ExitInstance();
  EXPECT_EQ(WholeText(log.Path()), "date,minutes,sessions\r\n" + TodayRow("3.0", 1) + "\r\n");
}

TEST_F(EverydayControlTest, TheDialogShowsTheLogsDaysAndStartsTheSessionChosen) {
  const std::string kept = "date,minutes,sessions\r\nnot a row\r\n" + TodayRow("12.5", 2) + "\r\n";
  WriteWholeFile(log.Path(), kept.data(), kept.size());
  DialogSteps steps;
  steps.Then(DialogSteps::Titled("Breathing Session"), [](HWND dialog) {
    EXPECT_EQ(ItemText(dialog, IDC_SESSION_MINUTES), "10");
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SESSION_END_PAUSE), BST_CHECKED);
    EXPECT_EQ(ItemText(dialog, IDC_SESSION_TODAY), "Today: 12.5 minutes");
    EXPECT_EQ(ItemText(dialog, IDC_SESSION_STREAK), "Days in a row: 1");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_SESSION_LOG_NOTE)));
    TypeInto(dialog, IDC_SESSION_MINUTES, "15");
    Click(dialog, IDC_SESSION_END_KEEP);
    Click(dialog, IDOK);
  });
  Run(command::kBreathingSession, steps);
  ASSERT_TRUE(app.PauseAndSessionPart().SessionRuns());
  EXPECT_EQ(MenuText(command::kBreathingSession), "End session (15 min left)");
  fakeNowMs += 15 * 60 * kSecond;
  TickUntilEntering(PhaseState::kInhale);
  EXPECT_FALSE(app.PauseAndSessionPart().PacerPausedByUser()) << "kept breathing";
  EXPECT_EQ(WholeText(log.Path()), "date,minutes,sessions\r\nnot a row\r\n" + TodayRow("27.5", 3) + "\r\n")
      << "the other line kept";
}

TEST_F(EverydayControlTest, ASessionOnAPacerWhoseBreathNeverComesRoundEndsABreathAfterItsTime) {
  // Two frames: the pacer's exhale never ends, and no inhale comes again.
  pacers.AddPacer("two frames.aad", 2);
  app.TakeChosenPacer(pacers.FilePath("two frames.aad"), {});
  ASSERT_EQ(app.pacer.Animation().FrameCount(), 2u);
  const int64_t breathMs = 60 * kSecond / 12 + app.pauseIn + app.pauseEx;
  app.PauseAndSessionPart().StartSession(1, SessionEnd::kPausePacer);
  ASSERT_TRUE(app.PauseAndSessionPart().SessionRuns());
  fakeNowMs += 60 * kSecond + breathMs - kSecond;
  EXPECT_FALSE(DispatchUntil([&] { return !app.PauseAndSessionPart().SessionRuns(); }, 1500))
      << "its breath may still end it";
  fakeNowMs += kSecond;
  EXPECT_TRUE(DispatchUntil([&] { return !app.PauseAndSessionPart().SessionRuns(); }, 3000))
      << "a breath after its time";
  EXPECT_TRUE(app.PauseAndSessionPart().PacerPausedByUser()) << "the ending chosen";
  const std::string logged = practice_log::MinutesText((60 * kSecond + breathMs + 3000) / 6000);
  EXPECT_EQ(WholeText(log.Path()), "date,minutes,sessions\r\n" + TodayRow(logged.c_str(), 1) + "\r\n");
}

TEST_F(EverydayControlTest, APacerThatDidNotLoadNeitherStartsASessionNorCountsOne) {
  pacers.WriteFile("broken.aad", "no pacer at all");
  app.PauseAndSessionPart().StartSession(5, SessionEnd::kPausePacer);
  fakeNowMs += 2 * 60 * kSecond;
  app.TakeChosenPacer(pacers.FilePath("broken.aad"), {});
  ASSERT_TRUE(app.pacer.Playing());
  ASSERT_EQ(app.pacer.Animation().FrameCount(), 0u);
  fakeNowMs += 10 * 60 * kSecond;
  EXPECT_EQ(MenuText(command::kBreathingSession), "End session (3 min left)")
      << "nothing shown, nothing counted";
  app.PauseAndSessionPart().EndSession();
  EXPECT_EQ(WholeText(log.Path()), "date,minutes,sessions\r\n" + TodayRow("2.0", 1) + "\r\n");

  app.PauseAndSessionPart().StartSession(5, SessionEnd::kPausePacer);
  EXPECT_FALSE(app.PauseAndSessionPart().SessionRuns()) << "from the command line too";
  DialogSteps steps;
  steps.Then(DialogSteps::Titled("Breathing Session"), [](HWND dialog) {
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_SESSION_PACER_NOTE)));
    EXPECT_EQ(ItemText(dialog, IDC_SESSION_PACER_NOTE),
              "No pacer is playing: choose a shape, then start a session.");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    EXPECT_EQ(ItemText(dialog, IDC_SESSION_TODAY), "Today: 2 minutes") << "the log is shown all the same";
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(IsWindow(dialog)) << "Enter starts nothing";
    Click(dialog, IDCANCEL);
  });
  Run(command::kBreathingSession, steps);
  EXPECT_FALSE(app.PauseAndSessionPart().SessionRuns());
}

TEST_F(EverydayControlTest, ALogTooLargeToReadSaysWhyTheChartIsEmpty) {
  std::string large = "date,minutes,sessions\r\n" + TodayRow("12.5", 2) + "\r\n";
  large.resize(practice_log::kLargestLogBytes + 1, '#');
  WriteWholeFile(log.Path(), large.data(), large.size());
  app.PauseAndSessionPart().StartSession(1, SessionEnd::kPausePacer);
  fakeNowMs += 30 * kSecond;
  app.PauseAndSessionPart().EndSession();
  DialogSteps steps;
  steps.Then(DialogSteps::Titled("Breathing Session"), [](HWND dialog) {
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_SESSION_LOG_NOTE)));
    EXPECT_EQ(ItemText(dialog, IDC_SESSION_LOG_NOTE),
              "The practice log is over 4 MiB: it is not shown or added to.");
    EXPECT_EQ(ItemText(dialog, IDC_SESSION_TODAY), "Today: 0 minutes");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_SESSION_PACER_NOTE)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    Click(dialog, IDCANCEL);
  });
  Run(command::kBreathingSession, steps);
  EXPECT_EQ(WholeText(log.Path()), large) << "left as it was";
}

TEST_F(EverydayControlTest, ALogThatCannotBeWrittenShowsItsNoteAndNothingElseFails) {
  // A file where the log's folder would be: the folder cannot be made.
  const std::string unwritable = std::string(log.Path()) + "\\practice.csv";
  app.PauseAndSessionPart().practiceLogPath = unwritable;
  app.PauseAndSessionPart().StartSession(1, SessionEnd::kPausePacer);
  fakeNowMs += 30 * kSecond;
  app.PauseAndSessionPart().EndSession();
  EXPECT_TRUE(app.pacer.Playing());
  DialogSteps steps;
  steps.Then(DialogSteps::Titled("Breathing Session"), [](HWND dialog) {
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_SESSION_LOG_NOTE)));
    EXPECT_EQ(ItemText(dialog, IDC_SESSION_LOG_NOTE), "The practice log could not be written.");
    EXPECT_EQ(ItemText(dialog, IDC_SESSION_TODAY), "Today: 0 minutes");
    Click(dialog, IDCANCEL);
  });
  Run(command::kBreathingSession, steps);
  EXPECT_FALSE(app.PauseAndSessionPart().SessionRuns());
}

}  // namespace
