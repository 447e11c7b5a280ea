/*
 * Works the program's dialogs as a user would, by posting commands, clicks and tray messages to
 * its windows, and checks the outcome in the windows, the stored values and the exit code. Each
 * fixture prepares the store in BeforeStart, because the program's start-up depends on it, and
 * holds KeptValue members for the values it changes. Messages that may open a dialog are posted,
 * while questions to a control are sent with SendBounded. Where nothing is expected to happen, the
 * tests first wait kSettleMs, as there is no event to wait for.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AboutIds.h"
#include "ChangeShapeIds.h"
#include "ColorSettingIds.h"
#include "CommandIds.h"
#include "GreetingIds.h"
#include "HalcyraProcess.h"
#include "OptionsIds.h"
#include "PanelArtIds.h"
#include "ProductAddresses.h"
#include "ProgramVocabulary.h"
#include "Scoped.h"
#include "ShellOpenRecorder.h"
#include "UserActions.h"

namespace {

constexpr char kChangeShapeTitle[] = "Change Shape";
// The trailing spaces belong to the title: WindowsTitled compares the whole text.
constexpr char kOptionsTitle[] = "Options   ";
constexpr char kChangeRateTitle[] = "Change Rate";
constexpr char kAboutTitle[] = "About Halcyra";
constexpr char kGreetingTitle[] = "Welcome to Halcyra anxiety rescue";
constexpr char kColorTitle[] = "Color Setting";
constexpr char kGreetingValue[] = "DisplayGreeting";
constexpr char kLastPacerValue[] = "LastPacerRun";
// Long enough for a window that is coming to have come.
constexpr DWORD kSettleMs = 1500;

// WindowsTitled finds hidden windows as well; this counts only those the user could see.
int VisibleWindowsTitled(const char* title) {
  int count = 0;
  for (const HWND found : WindowsTitled(title)) count += IsWindowVisible(found) ? 1 : 0;
  return count;
}

// A click as the button reports it to its dialog; posted, so that a dialog
// the click opens does not hold this driver.
void Click(HWND dialog, int id) { PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// Imitates the shell's notification for the icon, which carries the mouse message in lParam.
void DoubleClickTrayIcon(HWND frame) { PostMessageA(frame, kTrayCallback, 0, WM_LBUTTONDBLCLK); }

// The installed thumbnails and pacers, in the order the directory search
// answers them.
std::vector<std::string> InstalledFiles(const char* pattern) {
  // Stays empty when nothing matches, so callers check for that before they rely on the names.
  std::vector<std::string> names;
  fw::ScopedFileSearch search((HalcyraProcess::ProgramFolder() + "\\Pacers\\" + pattern).c_str());
  for (bool found = search.FoundAny(); found; found = search.Next())
    names.push_back(search.Found().cFileName);
  return names;
}

RECT WindowRectOf(HWND window) {
  // Zeroed first, so a window that is already gone gives an empty rectangle instead of stray
  // values.
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// The program started without its greeting, with the shell's "open" action
// recorded.
class PanelsTest : public RunningProgramTest {
 protected:
  void BeforeStart() override {
    // With the greeting off and a known pacer stored, each test starts with no greeting in the way
    // and knows which pacer should play.
    WriteStoreValue(kGreetingValue, "0");
    WriteStoreValue(kLastPacerValue, "long blue bar.aad");
    ASSERT_TRUE(shell_.Register());
  }

  KeptValue keptGreeting_{kGreetingValue};
  KeptValue keptLastPacer_{kLastPacerValue};
  ShellOpenRecorder shell_;
};

TEST_F(PanelsTest, ChangeShapeListsEveryPacerAndChoosingAnotherSwitchesAndSavesIt) {
  const std::vector<std::string> thumbnails = InstalledFiles("thumb*.bmp");
  ASSERT_FALSE(thumbnails.empty());
  ASSERT_EQ(thumbnails.size(), InstalledFiles("*.aad").size()) << "one thumbnail per shipped pacer";
  const HWND pacer = WaitForPacerWindow();
  ASSERT_NE(pacer, nullptr);
  const RECT before = WindowRectOf(pacer);

  PostMessageA(frame_, WM_COMMAND, command::kChangeShape, 0);
  HWND dialog = WaitForWindowTitled(kChangeShapeTitle);
  ASSERT_NE(dialog, nullptr);
  const HWND list = GetDlgItem(dialog, IDC_SHAPE_LIST);
  EXPECT_EQ(SendBounded(list, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(thumbnails.size()));
  // LB_ERR is the list box's answer for no selection, the state in which the first OK is given.
  EXPECT_EQ(SendBounded(list, LB_GETCURSEL, 0, 0), LB_ERR);

  // OK with nothing selected changes nothing.
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kWindowTimeoutMs));
  Sleep(kSettleMs);
  EXPECT_EQ(ReadStoreValue(kLastPacerValue), "long blue bar.aad");
  // A restarted pacer would have a new window, so the old handle still being valid shows that it
  // was left alone.
  EXPECT_TRUE(IsWindow(pacer)) << "the pacer was not restarted";

  PostMessageA(frame_, WM_COMMAND, command::kChangeShape, 0);
  dialog = WaitForWindowTitled(kChangeShapeTitle);
  ASSERT_NE(dialog, nullptr);
  // The position among the thumbnails serves as the list index. That holds only while the dialog
  // fills its list in the same directory order as InstalledFiles.
  size_t teal = 0;
  while (teal < thumbnails.size() && thumbnails[teal] != "thumb_teal circle.bmp") ++teal;
  ASSERT_LT(teal, thumbnails.size());
  SendBounded(GetDlgItem(dialog, IDC_SHAPE_LIST), LB_SETCURSEL, teal, 0);
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  // The stored name follows from the thumbnail's: "thumb_teal circle.bmp" stands for "teal
  // circle.aad".
  ASSERT_TRUE(
      WaitUntil([] { return ReadStoreValue(kLastPacerValue) == "teal circle.aad"; }, kWindowTimeoutMs));
  const HWND switched = WaitForPacerWindow(kWindowTimeoutMs);
  ASSERT_NE(switched, nullptr);
  const RECT after = WindowRectOf(switched);
  EXPECT_NE(after.right - after.left, before.right - before.left) << "another pacer plays";
  // The two pacers differ in width, so their left edges may differ while the place is the same;
  // the centres are compared instead. Edges 100 and 300 or 150 and 250 both give 200.
  EXPECT_EQ((after.left + after.right) / 2, (before.left + before.right) / 2) << "at the stored place";
}

TEST_F(PanelsTest, TheTraysDoubleClickOpensOneOptionsPanelWhoseLinksRunTheirCommands) {
  // Two double-clicks are posted at once, so the second is already waiting when the first opens
  // the panel; a third follows below with the panel surely open.
  DoubleClickTrayIcon(frame_);
  DoubleClickTrayIcon(frame_);
  const HWND panel = WaitForWindowTitled(kOptionsTitle);
  ASSERT_NE(panel, nullptr);
  Sleep(kSettleMs);
  DoubleClickTrayIcon(frame_);
  Sleep(kSettleMs);
  // A second panel opened inside the first one's loop would leave the first
  // hidden: every window of the title counts.
  EXPECT_EQ(WindowsTitled(kOptionsTitle).size(), 1u);

  Click(panel, IDC_OPTIONS_WEBSITE);
  EXPECT_EQ(shell_.RecordedAddress(), kWebsiteTrackingAddress);

  Click(panel, IDC_OPTIONS_CHANGE_RATE);
  const HWND rate = WaitForWindowTitled(kChangeRateTitle);
  ASSERT_NE(rate, nullptr);
  // Being owned by the panel keeps the dialog above it, and the panel must be disabled for as long
  // as the dialog runs.
  EXPECT_EQ(GetWindow(rate, GW_OWNER), panel);
  EXPECT_FALSE(IsWindowEnabled(panel)) << "no link of the panel works while the dialog is open";
  PostMessageA(rate, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(rate); }, kWindowTimeoutMs));
  EXPECT_TRUE(IsWindowVisible(panel)) << "the panel waited under the dialog";

  Click(panel, IDC_OPTIONS_ABOUT);
  const HWND about = WaitForWindowTitled(kAboutTitle);
  ASSERT_NE(about, nullptr);
  // The About box's link opens the web site on the press and stays open.
  const HWND link = GetDlgItem(about, IDC_ABOUT_WEB_LINK);
  PostMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  PostMessageA(link, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(shell_.RecordedAddress(), kWebsiteTrackingAddress);
  EXPECT_TRUE(IsWindowVisible(about));
  PostMessageA(about, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(about); }, kWindowTimeoutMs));

  // The exit is asked for from inside the panel's own loop, so this also shows that the panel does
  // not hold the program back.
  Click(panel, IDC_OPTIONS_EXIT);
  DWORD code = 1;
  ASSERT_TRUE(program_.WaitForExit(kExitTimeoutMs, code)) << "Exit program ends it with the panel open";
  EXPECT_EQ(code, 0u);
}

TEST_F(PanelsTest, TheColourSettingCommandShowsTheWarningAndCloseOnlyClosesIt) {
  PostMessageA(frame_, WM_COMMAND, command::kColorSetting, 0);
  const HWND warning = WaitForWindowTitled(kColorTitle);
  ASSERT_NE(warning, nullptr);
  char link[128] = {};
  // WM_GETTEXT is one of the messages whose buffer Windows carries across processes, so a local
  // array can receive the text.
  SendBounded(GetDlgItem(warning, IDC_COLOR_SUPPORT_LINK), WM_GETTEXT, sizeof link,
              reinterpret_cast<LPARAM>(link));
  EXPECT_EQ(std::string(link), kSupportPageAddress);
  Click(warning, IDCANCEL);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(warning); }, kWindowTimeoutMs));
  // Opened by command, the warning is only a notice and closing it must leave the program running;
  // the same warning at start-up ends it.
  Sleep(kSettleMs);
  EXPECT_TRUE(program_.IsRunning());
}

// Starts with the greeting wanted: the value is missing.
class GreetingTest : public RunningProgramTest {
 protected:
  void BeforeStart() override { DeleteStoreValue(kGreetingValue); }

  // Ends the program, starts it again and answers whether a greeting showed.
  bool GreetingAtTheNextStart() {
    // The first program has to be gone before the next start, since a second copy beside a running
    // one ends at once.
    if (!ExitProgram(program_, frame_)) return false;
    HalcyraProcess again;
    if (!again.Start()) return false;
    const HWND frame = WaitForOneMainFrame();
    const bool shown = frame != nullptr && WaitForWindowTitled(kGreetingTitle) != nullptr;
    // The answer is already taken here; whatever did not show a frame or exit on request is
    // killed, so that it does not meet the next test.
    if (frame == nullptr || !ExitProgram(again, frame)) again.Kill();
    return shown;
  }

  KeptValue keptGreeting_{kGreetingValue};
};

TEST_F(GreetingTest, DontShowAgainThenCloseStoresZeroAndNoGreetingComesNextTime) {
  const HWND greeting = WaitForWindowTitled(kGreetingTitle);
  ASSERT_NE(greeting, nullptr);
  Click(greeting, IDC_GREETING_DONT_SHOW);
  // Both clicks are posted to the same thread and handled in order, so the choice is made before
  // the close reads it.
  Click(greeting, IDC_PICTURE_CLOSE);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(greeting); }, kWindowTimeoutMs));
  EXPECT_EQ(ReadStoreValue(kGreetingValue), "0");
  EXPECT_FALSE(GreetingAtTheNextStart());
}

TEST_F(GreetingTest, DontShowAgainThenEscapeStoresNothing) {
  const HWND greeting = WaitForWindowTitled(kGreetingTitle);
  ASSERT_NE(greeting, nullptr);
  Click(greeting, IDC_GREETING_DONT_SHOW);
  PostMessageA(greeting, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(greeting); }, kWindowTimeoutMs));
  // No value at all is expected, not merely something other than "0": the test began with the
  // value deleted, and Escape has to leave it so.
  EXPECT_EQ(ReadStoreValue(kGreetingValue), std::nullopt);
  EXPECT_TRUE(GreetingAtTheNextStart());
}

// A user's environment that names a depth changes nothing: on a display of
// 32 bits the program starts without the warning.
class DepthInTheEnvironmentTest : public RunningProgramTest {
 protected:
  void BeforeStart() override {
    WriteStoreValue(kGreetingValue, "0");
    // Set in the driver's own environment, which the program inherits because CreateProcessA is
    // given no environment block.
    SetEnvironmentVariableA("HALCYRA_REPORTED_BITS_PER_PIXEL", "16");
  }
  void SetUp() override {
    RunningProgramTest::SetUp();
    // The program received its copy of the environment when it was created, so the variable can go
    // now and later programs do not inherit it. A failed ASSERT in the base SetUp returns to this
    // point, so the removal happens then too.
    SetEnvironmentVariableA("HALCYRA_REPORTED_BITS_PER_PIXEL", nullptr);
  }

  KeptValue keptGreeting_{kGreetingValue};
};

TEST_F(DepthInTheEnvironmentTest, TheProgramReadsTheDisplayAndStartsWithoutTheWarning) {
  // The colour check comes before the tray icon at start-up. Once the icon exists, finding no
  // warning means that it was passed over, not that it is still to come.
  ASSERT_TRUE(WaitUntil([this] { return TrayIconExists(frame_); }, kStartTimeoutMs))
      << "start-up went on past the colour check";
  EXPECT_EQ(VisibleWindowsTitled(kColorTitle), 0);
}

// A first run on a display below 32 bits per pixel, which the run at 16 bits
// gives the driver and the program; on any other display there is nothing
// to see.
class ColourWarningTest : public RunningProgramTest {
 protected:
  void SetUp() override {
    // The skip returns before the base SetUp, so no program is started on such a display.
    if (DisplayBitsPerPixel() >= 32) GTEST_SKIP() << "needs a display below 32 bits per pixel";
    RunningProgramTest::SetUp();
  }
  // Without a store the program behaves as on its first run, and any setting found later was
  // written by this start.
  void BeforeStart() override { DeleteStore(); }

  // The warning once it shows; the test fails without it.
  HWND Warning() {
    const HWND warning = WaitForWindowTitled(kColorTitle);
    // ASSERT cannot be used in a function that returns a value, so the failure is only noted here
    // and the tests check the handle again before using it.
    EXPECT_NE(warning, nullptr);
    return warning;
  }
  // Whether the program ended by itself, with code 0.
  bool EndedByItself() {
    DWORD code = 1;
    return program_.WaitForExit(kExitTimeoutMs, code) && code == 0;
  }
};

TEST_F(ColourWarningTest, ComesCentredAfterTheSettingsAndBeforeTheTrayIconThePacerAndTheGreeting) {
  const HWND warning = Warning();
  ASSERT_NE(warning, nullptr);
  const RECT own = WindowRectOf(warning);
  const RECT desktop = WindowRectOf(GetDesktopWindow());
  // Each half is rounded by itself, and the order matters for odd sizes: a warning 301 wide on a
  // desktop 1024 wide starts at 512 - 150 = 362, whereas (1024 - 301) / 2 would give 361.
  EXPECT_EQ(own.left, (desktop.left + desktop.right) / 2 - (own.right - own.left) / 2);
  EXPECT_EQ(own.top, (desktop.top + desktop.bottom) / 2 - (own.bottom - own.top) / 2);
  EXPECT_TRUE(ReadStoreValue("Bpm").has_value()) << "the first run's settings were written";
  // While the warning is open, start-up waits behind it: no icon, pacer or greeting may have come
  // yet.
  EXPECT_FALSE(TrayIconExists(frame_));
  EXPECT_EQ(VisibleWindowOfClass(kPacerWindowClass), nullptr);
  EXPECT_EQ(VisibleWindowsTitled(kGreetingTitle), 0);
  Click(warning, IDC_COLOR_SUPPORT_LINK);
  Sleep(kSettleMs);
  EXPECT_TRUE(IsWindowVisible(warning)) << "the support link leaves the warning open";
  Click(warning, IDCANCEL);
  EXPECT_TRUE(EndedByItself());
}

// Each way out of the warning at start-up ends the program.
struct WayOut {
  const char* name;
  // A plain function pointer is enough, as the lambdas below capture nothing.
  void (*take)(HWND warning);
};

// GoogleTest finds this by argument type and prints the name; without it a failure would show the
// raw bytes of the struct.
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

// The parameter comes through WithParamInterface because the fixture already derives from the test
// class; TestWithParam would bring in a second one.
class ColourWarningWayOutTest : public ColourWarningTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(ColourWarningWayOutTest, EndsTheProgram) {
  const HWND warning = Warning();
  ASSERT_NE(warning, nullptr);
  GetParam().take(warning);
  EXPECT_TRUE(EndedByItself());
}

// Close clicks the button, Enter and Escape go through the key handling of the control in focus,
// and CloseBox is the title bar's command. The last argument turns each name into the test's
// suffix, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Ways, ColourWarningWayOutTest,
    ::testing::Values(WayOut{"Close", [](HWND warning) { Click(warning, IDCANCEL); }},
                      WayOut{"Enter", [](HWND warning) { PressKeyInFocus(warning, VK_RETURN); }},
                      WayOut{"Escape", [](HWND warning) { PressKeyInFocus(warning, VK_ESCAPE); }},
                      WayOut{"CloseBox",
                             [](HWND warning) { PostMessageA(warning, WM_SYSCOMMAND, SC_CLOSE, 0); }}),
    [](const ::testing::TestParamInfo<WayOut>& way) { return std::string(way.param.name); });

}  // namespace
