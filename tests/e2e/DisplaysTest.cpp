#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "HalcyraProcess.h"
#include "ProgramVocabulary.h"
#include "UserActions.h"

namespace {

// The display of this device name is never attached.
constexpr char kAbsentDisplay[] = R"(\\.\DISPLAY9)";

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

std::string Described(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + " - " + std::to_string(rect.right) +
         "," + std::to_string(rect.bottom);
}

struct Display {
  std::string name;
  RECT workArea{};
};

// The display that holds the point, with its work area.
Display DisplayAt(POINT point) {
  MONITORINFOEXA info{};
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info);
  return {info.szDevice, info.rcWork};
}

Display PrimaryDisplay() { return DisplayAt({0, 0}); }

// The centre of the window, as the store's whole percent of area puts it:
// the centre pixel up to half a percent and one pixel away.
void ExpectCentreNear(const RECT& window, const RECT& expected, const RECT& area) {
  const LONG toleranceX = (area.right - area.left) / 200 + 1;
  const LONG toleranceY = (area.bottom - area.top) / 200 + 1;
  EXPECT_LE(std::labs((window.left + window.right) / 2 - (expected.left + expected.right) / 2), toleranceX)
      << Described(window) << " against " << Described(expected);
  EXPECT_LE(std::labs((window.top + window.bottom) / 2 - (expected.top + expected.bottom) / 2), toleranceY)
      << Described(window) << " against " << Described(expected);
}

// Where the pacer window stands and what the store holds of it, across
// starts of the program: a store that is not new, without the greeting, the
// default pacer at the place a test writes.
class PacerPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WindowsTitled(kMainFrameTitle).empty()) << "another copy is already running";
    DeleteUserPacerSettings();
    EnsureStartedBeforeStore();
    DeleteStoreValue("PosnDisplay");
  }
  void TearDown() override {
    if (program_ && program_->IsRunning() && (frame_ == nullptr || !ExitProgram(*program_, frame_)))
      program_->Kill();
  }

  // Starts the program and answers its pacer window once that shows.
  HWND Start() {
    // Each start is a process of its own.
    program_.emplace();
    if (!program_->Start()) return nullptr;
    frame_ = WaitForOneMainFrame();
    return WaitForPacerWindow();
  }
  bool Exit() { return ExitProgram(*program_, frame_); }
  // Exits and starts again; the pacer window of the new start.
  HWND Restart() { return Exit() ? Start() : nullptr; }

  // A drag with the hot key: the window made grabbable, then moved to (x, y)
  // as the platform's move loop moves it.
  static void Drag(HWND pacer, int x, int y) {
    // Sent, so that the window is grabbable before the move reaches it.
    SendBounded(pacer, WM_HOTKEY, kMoveHotKeyId, MAKELPARAM(MOD_ALT | MOD_CONTROL | MOD_SHIFT, 'S'));
    SetWindowPos(pacer, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  }
  // Another pacer, as Change Shape's OK changes it.
  static bool ChangeShape(const char* name) {
    const std::optional<FinishedCopy> copy = RunCopy(std::string("--shape \"") + name + "\"");
    return copy && copy->exitCode == 0;
  }

  static std::vector<std::optional<std::string>> StoredPlace() {
    return {ReadStoreValue("PosnX"), ReadStoreValue("PosnY"), ReadStoreValue("PosnDisplay")};
  }
  static void PrintStoredPlace(const char* when) {
    std::printf("the store %s:", when);
    for (const char* name : {"PosnX", "PosnY", "PosnDisplay"})
      std::printf(" %s=%s", name, ReadStoreValue(name).value_or("<missing>").c_str());
    std::printf("\n");
  }

  std::optional<HalcyraProcess> program_;
  HWND frame_ = nullptr;
  KeptValue keptOpacity_{"Opacity"};
  KeptValue keptGreeting_{"DisplayGreeting"};
  KeptValue keptLastPacer_{"LastPacerRun"};
  KeptValue keptX_{"PosnX"};
  KeptValue keptY_{"PosnY"};
  KeptValue keptDisplay_{"PosnDisplay"};
};

TEST_F(PacerPlaceTest, ADropIsStoredAndTheNextStartAndAChangeOfShapeGoBackThere) {
  WriteStoreValue("PosnX", "50");
  WriteStoreValue("PosnY", "100");
  HWND pacer = Start();
  ASSERT_NE(pacer, nullptr);
  const Display primary = PrimaryDisplay();
  Drag(pacer, primary.workArea.left + 200, primary.workArea.top + 150);
  const RECT dropped = WindowRect(pacer);
  ASSERT_TRUE(WaitUntil([] { return ReadStoreValue("PosnY") != "100"; }, kWindowTimeoutMs));
  PrintStoredPlace("after a drag");
  EXPECT_EQ(ReadStoreValue("PosnDisplay"), primary.name);

  pacer = Restart();
  ASSERT_NE(pacer, nullptr);
  ExpectCentreNear(WindowRect(pacer), dropped, primary.workArea);
  ASSERT_TRUE(ChangeShape("teal circle"));
  ASSERT_TRUE(
      WaitUntil([] { return ReadStoreValue("LastPacerRun") == "teal circle.aad"; }, kWindowTimeoutMs));
  ExpectCentreNear(WindowRect(VisibleWindowOfClass(kPacerWindowClass)), dropped, primary.workArea);
}

TEST_F(PacerPlaceTest, NothingIsStoredForAMoveThatIsNoDragNorForTheProgramsOwn) {
  WriteStoreValue("PosnX", "30");
  WriteStoreValue("PosnY", "60");
  const HWND pacer = Start();
  ASSERT_NE(pacer, nullptr);
  // Moved while it lets clicks through: another program's move, no drag.
  SetWindowPos(pacer, nullptr, 100, 100, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  // The program resizes and places the pacer itself.
  const std::optional<FinishedCopy> scaled = RunCopy("--scale 150");
  ASSERT_TRUE(scaled && scaled->exitCode == 0);
  ASSERT_TRUE(Exit());
  EXPECT_EQ(StoredPlace(), (std::vector<std::optional<std::string>>{"30", "60", std::nullopt}));
}

TEST_F(PacerPlaceTest, AStoredDisplayThatIsNotAttachedGivesThePrimaryOneAndStaysStored) {
  WriteStoreValue("PosnX", "25");
  WriteStoreValue("PosnY", "40");
  WriteStoreValue("PosnDisplay", kAbsentDisplay);
  const HWND pacer = Start();
  ASSERT_NE(pacer, nullptr);
  const RECT area = PrimaryDisplay().workArea;
  const RECT atThePercentages = {
      area.left + (area.right - area.left) / 4, area.top + (area.bottom - area.top) * 2 / 5,
      area.left + (area.right - area.left) / 4, area.top + (area.bottom - area.top) * 2 / 5};
  ExpectCentreNear(WindowRect(pacer), atThePercentages, area);
  ASSERT_TRUE(ChangeShape("teal circle"));
  ASSERT_TRUE(
      WaitUntil([] { return ReadStoreValue("LastPacerRun") == "teal circle.aad"; }, kWindowTimeoutMs));
  ExpectCentreNear(WindowRect(VisibleWindowOfClass(kPacerWindowClass)), atThePercentages, area);
  ASSERT_TRUE(Exit());
  EXPECT_EQ(StoredPlace(), (std::vector<std::optional<std::string>>{"25", "40", kAbsentDisplay}));
}

// With a second display to the right of the primary one; skipped on a
// machine with one display.
class SecondDisplayTest : public PacerPlaceTest {
 protected:
  void SetUp() override {
    if (GetSystemMetrics(SM_CMONITORS) < 2) GTEST_SKIP() << "one display";
    ASSERT_NO_FATAL_FAILURE(PacerPlaceTest::SetUp());
    const RECT primary = PrimaryDisplay().workArea;
    second_ = DisplayAt({primary.right + 10, primary.top + 10});
    ASSERT_NE(second_.name, PrimaryDisplay().name) << "the second display lies right of the primary one";
  }

  bool Inside(const RECT& window) const {
    return window.left >= second_.workArea.left && window.top >= second_.workArea.top &&
           window.right <= second_.workArea.right && window.bottom <= second_.workArea.bottom;
  }

  Display second_;
};

TEST_F(SecondDisplayTest, ADropThereStaysInsideItAndTheNextStartAndAChangeOfShapeGoBackThere) {
  HWND pacer = Start();
  ASSERT_NE(pacer, nullptr);
  Drag(pacer, second_.workArea.left + 220, second_.workArea.top + 300);
  const RECT dropped = WindowRect(pacer);
  ASSERT_TRUE(WaitUntil([this] { return ReadStoreValue("PosnDisplay") == second_.name; }, kWindowTimeoutMs));
  PrintStoredPlace("after a drag onto the second display");
  std::printf("the pacer before a restart: %s\n", Described(dropped).c_str());
  EXPECT_TRUE(Inside(dropped)) << Described(dropped);

  pacer = Restart();
  ASSERT_NE(pacer, nullptr);
  const RECT restarted = WindowRect(pacer);
  std::printf("the pacer after the restart: %s\n", Described(restarted).c_str());
  EXPECT_TRUE(Inside(restarted)) << Described(restarted);
  ExpectCentreNear(restarted, dropped, second_.workArea);
  ASSERT_TRUE(ChangeShape("teal circle"));
  ASSERT_TRUE(
      WaitUntil([] { return ReadStoreValue("LastPacerRun") == "teal circle.aad"; }, kWindowTimeoutMs));
  ExpectCentreNear(WindowRect(VisibleWindowOfClass(kPacerWindowClass)), dropped, second_.workArea);
}

TEST_F(SecondDisplayTest, ADropPartlyOffItLandsOnItsNearerEdges) {
  const HWND pacer = Start();
  ASSERT_NE(pacer, nullptr);
  const RECT before = WindowRect(pacer);
  Drag(pacer, second_.workArea.right - (before.right - before.left) / 2,
       second_.workArea.bottom - (before.bottom - before.top) / 2);
  const RECT dropped = WindowRect(pacer);
  EXPECT_EQ(dropped.right, second_.workArea.right) << Described(dropped);
  EXPECT_EQ(dropped.bottom, second_.workArea.bottom) << Described(dropped);
}

TEST_F(SecondDisplayTest, AStoredPlaceOnItIsWhereTheProgramStarts) {
  WriteStoreValue("PosnX", "50");
  WriteStoreValue("PosnY", "50");
  WriteStoreValue("PosnDisplay", second_.name);
  const HWND pacer = Start();
  ASSERT_NE(pacer, nullptr);
  const RECT& area = second_.workArea;
  const LONG centreX = (area.left + area.right) / 2;
  const LONG centreY = (area.top + area.bottom) / 2;
  ExpectCentreNear(WindowRect(pacer), {centreX, centreY, centreX, centreY}, area);
}

}  // namespace
