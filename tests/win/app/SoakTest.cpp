#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AboutIds.h"
#include "BreathingSessionIds.h"
#include "ChangeAppearanceIds.h"
#include "ChangeRateIds.h"
#include "ChangeShapeIds.h"
#include "ColorSettingIds.h"
#include "CommandIds.h"
#include "DialogSteps.h"
#include "FlowTestSupport.h"
#include "GreetingIds.h"
#include "LiveObjectCount.h"
#include "OptionsIds.h"
#include "PanelArtIds.h"
#include "PanelPicture.h"
#include "SavePatternIds.h"
#include "SpecialModesIds.h"
#include "TestWindows.h"
#include "YourSpecialModeIds.h"

namespace {

// How many times each dialog is opened and closed, and how often the pacer
// is restarted: short in CI, and as long as asked for through the
// environment.
constexpr char kCyclesVariable[] = "HALCYRA_SOAK_CYCLES";
constexpr int kDefaultCycles = 3;
constexpr char kRestartsVariable[] = "HALCYRA_SOAK_RESTARTS";
constexpr int kDefaultRestarts = 40;

int FromEnvironment(const char* variable, int fallback) {
  const char* asked = std::getenv(variable);
  const int value = asked != nullptr ? std::atoi(asked) : 0;
  return value > 0 ? value : fallback;
}

// Under Wine the working set is the one memory figure that is real, and the
// engine's surfaces and the heap are counted nowhere else. Leaked objects the
// program counts fail on their count, whatever their size; the tolerances
// below are for what it does not count. Measured there:
// - Restarts leave the working set exactly where it was (3 000 of them).
//   One memory bitmap of the 8-pixel test pacer left behind per restart adds
//   0.34 KiB (2 MiB over 6 000 restarts, 3.4 MiB over the long form's
//   10 000), which 1 MiB catches.
// - Dialogs move it by some hundred KiB either way as the platform's heaps
//   settle, beyond what the platform itself keeps of every dialog it shows,
//   which is measured apart (see BareDialogs) and allowed on top. The
//   panels' pictures left behind add 5 MiB over 20 cycles, and a brush and a
//   font left behind per cycle, with the previews' surfaces, about 10 KiB a
//   cycle; 4 MiB catches either in the long form.
constexpr SIZE_T kRestartToleranceBytes = 1024 * 1024;
constexpr SIZE_T kDialogToleranceBytes = 4 * 1024 * 1024;

SIZE_T WorkingSet() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

struct Counts {
  long values[static_cast<int>(fw::ObjectKind::kCount)] = {};
  static Counts Now() {
    Counts counts;
    for (int kind = 0; kind < static_cast<int>(fw::ObjectKind::kCount); ++kind)
      counts.values[kind] = CLiveObjectCount::Of(static_cast<fw::ObjectKind>(kind));
    return counts;
  }
};

constexpr const char* kKindNames[] = {
    "fonts",  "bitmaps", "brushes",   "memory DCs",         "icons", "menus", "kernel handles",
    "timers", "windows", "libraries", "power notifications"};
static_assert(std::size(kKindNames) == static_cast<size_t>(fw::ObjectKind::kCount));

// The most of each kind held at once while a dialog was open: what the
// counts before and after are compared against to see that they move.
Counts peak;

void NotePeak() {
  const Counts now = Counts::Now();
  for (int kind = 0; kind < static_cast<int>(fw::ObjectKind::kCount); ++kind)
    peak.values[kind] = std::max(peak.values[kind], now.values[kind]);
}

void Close(HWND dialog) {
  NotePeak();
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

void PressClose(HWND dialog) {
  NotePeak();
  SendMessageA(GetDlgItem(dialog, IDC_PICTURE_CLOSE), BM_CLICK, 0, 0);
}

void Press(HWND dialog, int id) {
  NotePeak();
  Click(dialog, id);
}

// Two values taken in turn, so that each cycle's value differs from the
// last one and its apply really restarts the pacer.
const char* InTurn(int cycle, const char* even, const char* odd) { return cycle % 2 == 0 ? even : odd; }

// What a user does in the dialog of that caption.
struct CaptionStep {
  std::string caption;
  DialogSteps::Step script;
};

// Each dialog opened by its command and closed as a user would, after what
// makes it draw or restart the pacer: the hover links are moved over and
// polled, the rows drawn, values typed and previewed.
struct Dialog {
  UINT command;
  // The templates of the dialogs the command shows, in order.
  std::vector<WORD> templates;
  std::vector<CaptionStep> (*steps)(int cycle);
};

const Dialog kDialogs[] = {
    {command::kChangeShape,
     {IDD_CHANGE_SHAPE},
     [](int) -> std::vector<CaptionStep> {
       return {{"Change Shape", [](HWND dialog) {
                  UpdateWindow(dialog);
                  Close(dialog);
                }}};
     }},
    {command::kOptions,
     {IDD_OPTIONS},
     [](int) -> std::vector<CaptionStep> {
       return {{"Options   ", [](HWND panel) {
                  const HWND link = GetDlgItem(panel, IDC_OPTIONS_CHANGE_RATE);
                  SendMessageA(link, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
                  SendMessageA(link, WM_TIMER, 1, 0);
                  PressClose(panel);
                }}};
     }},
    {command::kGreeting,
     {IDD_GREETING},
     [](int) -> std::vector<CaptionStep> {
       return {{"Welcome to Halcyra anxiety rescue", [](HWND greeting) {
                  UpdateWindow(greeting);
                  PressClose(greeting);
                }}};
     }},
    {command::kAbout,
     {IDD_ABOUT},
     [](int) -> std::vector<CaptionStep> {
       return {{"About Halcyra", [](HWND about) {
                  UpdateWindow(about);
                  Close(about);
                }}};
     }},
    {command::kColorSetting,
     {IDD_COLOR_SETTING},
     [](int) -> std::vector<CaptionStep> {
       return {{"Color Setting", [](HWND warning) {
                  UpdateWindow(warning);
                  Close(warning);
                }}};
     }},
    {command::kBreathingSession,
     {IDD_BREATHING_SESSION},
     [](int cycle) -> std::vector<CaptionStep> {
       return {{"Breathing Session", [cycle](HWND dialog) {
                  TypeInto(dialog, IDC_SESSION_MINUTES, InTurn(cycle, "200", "5"));
                  UpdateWindow(dialog);
                  Close(dialog);
                }}};
     }},
    {command::kChangeRate,
     {IDD_CHANGE_RATE},
     [](int cycle) -> std::vector<CaptionStep> {
       return {{"Change Rate", [cycle](HWND dialog) {
                  TypeInto(dialog, IDC_RATE_BOX, InTurn(cycle, "10", "6"));
                  Click(dialog, IDC_RATE_PREVIEW);
                  Press(dialog, IDCANCEL);
                }}};
     }},
    {command::kSpecialModes,
     {IDD_SPECIAL_MODES},
     [](int cycle) -> std::vector<CaptionStep> {
       return {{"Special Modes", [cycle](HWND dialog) {
                  Click(dialog, cycle % 2 == 0 ? IDC_MODES_EXTRA_CALMING : IDC_MODES_MORE_CALMING);
                  Press(dialog, IDOK);
                }}};
     }},
    {command::kSpecialModes,
     {IDD_SPECIAL_MODES, IDD_YOUR_SPECIAL_MODE},
     [](int cycle) -> std::vector<CaptionStep> {
       return {{"Special Modes",
                [](HWND dialog) {
                  Click(dialog, IDC_MODES_CLICK_HERE);
                  Press(dialog, IDCANCEL);
                }},
               {"Your Special Mode", [cycle](HWND dialog) {
                  TypeInto(dialog, IDC_YSM_INHALE_BOX, InTurn(cycle, "35", "45"));
                  Click(dialog, IDC_YSM_PREVIEW);
                  Press(dialog, IDCANCEL);
                }}};
     }},
    {command::kYourSpecialMode,
     {IDD_YOUR_SPECIAL_MODE},
     [](int cycle) -> std::vector<CaptionStep> {
       return {{"Your Special Mode", [cycle](HWND dialog) {
                  TypeInto(dialog, IDC_YSM_PAUSE_IN_BOX, InTurn(cycle, "1.5", "0.5"));
                  Click(dialog, IDC_YSM_PREVIEW);
                  Press(dialog, IDOK);
                }}};
     }},
    {command::kChangeAppearance,
     {IDD_CHANGE_APPEARANCE},
     [](int cycle) -> std::vector<CaptionStep> {
       return {{"Change Appearance", [cycle](HWND dialog) {
                  TypeInto(dialog, IDC_APPEARANCE_OPACITY_BOX, InTurn(cycle, "30", "70"));
                  Press(dialog, IDOK);
                }}};
     }},
    {command::kSavePattern,
     {IDD_SAVE_PATTERN},
     [](int cycle) -> std::vector<CaptionStep> {
       return {{"Save Pattern", [cycle](HWND dialog) {
                  TypeInto(dialog, IDC_SAVE_PATTERN_NAME, InTurn(cycle, "Noon", "Evening"));
                  Press(dialog, IDCANCEL);
                }}};
     }},
};

// The same templates shown and closed by a bare dialog procedure, with none
// of the program's code behind them: what the platform itself keeps of the
// dialogs it shows. Wine keeps a few small blocks for the windows of every
// dialog it has shown (83 blocks of 24 bytes for one round of the dialogs
// below), which grows the working set by about 8 KiB a cycle that no
// program can give back.
class BareDialogs {
 public:
  // The working set's growth over that many rounds of the dialogs' templates.
  static long long Growth(int cycles) {
    ShowEachOnce();
    const SIZE_T before = WorkingSet();
    for (int cycle = 0; cycle < cycles; ++cycle) ShowEachOnce();
    return static_cast<long long>(WorkingSet()) - static_cast<long long>(before);
  }

 private:
  static constexpr UINT_PTR kShownPollTimer = 1;
  static constexpr UINT kShownPollMs = 20;

  static void ShowEachOnce() {
    for (const Dialog& dialog : kDialogs)
      for (WORD templateId : dialog.templates)
        DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), nullptr, &Procedure, 0);
  }

  // Closes the dialog once it is shown and drawn, as the soak's steps do.
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
      case WM_INITDIALOG:
        SetTimer(dialog, kShownPollTimer, kShownPollMs, nullptr);
        return TRUE;
      case WM_TIMER:
        if (wParam != kShownPollTimer || !IsWindowVisible(dialog)) return FALSE;
        KillTimer(dialog, kShownPollTimer);
        UpdateWindow(dialog);
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      case WM_DESTROY:
        // The panels' pictures, which the platform never frees, are given
        // back as the program gives them back.
        ReleaseBitmapStatics(dialog);
        return FALSE;
      default:
        return FALSE;
    }
  }
};

// The figures of one soak, printed as a table and compared. The working set
// may grow by the tolerance and by what the platform's own share of the work
// was measured to be.
void ReportAndCompare(const char* what, const Counts& before, const Counts& after, SIZE_T workingSetBefore,
                      SIZE_T workingSetAfter, double seconds, SIZE_T tolerance,
                      long long platformGrowth = 0) {
  std::printf("%s in %.1f s\n", what, seconds);
  for (int kind = 0; kind < static_cast<int>(fw::ObjectKind::kCount); ++kind) {
    std::printf("  %-15s %5ld before, %5ld after, at most %ld with a dialog open\n", kKindNames[kind],
                before.values[kind], after.values[kind], peak.values[kind]);
    EXPECT_EQ(after.values[kind], before.values[kind]) << kKindNames[kind];
  }
  std::printf("  working set     %zu KiB before, %zu KiB after\n", workingSetBefore / 1024,
              workingSetAfter / 1024);
  const SIZE_T platformShare = platformGrowth > 0 ? static_cast<SIZE_T>(platformGrowth) : 0;
  if (platformGrowth != 0)
    std::printf("  the platform's bare dialogs grew it by %lld KiB over as many cycles\n",
                platformGrowth / 1024);
  EXPECT_LE(workingSetAfter, workingSetBefore + platformShare + tolerance) << "the working set grew";
}

class SoakTest : public DialogFlowTest {
 protected:
  void SetUp() override {
    // The flows' own pacer plays; the others and the thumbnails fill the
    // shape chooser.
    for (const char* name : {"teal circle", "amber rings"}) pacers.AddPacer(std::string(name) + ".aad");
    for (const char* name : {"long blue bar", "teal circle", "amber rings"})
      pacers.AddThumbnail(std::string("thumb_") + name + ".bmp", 120, 30, 0x3080A0);
    DialogFlowTest::SetUp();
  }

  // Opens and closes every dialog once; false when one did not show.
  bool OneCycle(int cycle) {
    for (const Dialog& dialog : kDialogs) {
      const std::vector<CaptionStep> script = dialog.steps(cycle);
      DialogSteps steps;
      for (const CaptionStep& step : script) steps.Then(DialogSteps::Titled(step.caption), step.script);
      app.OnCommand(dialog.command);
      if (!steps.AllRan()) {
        ADD_FAILURE() << script.front().caption << " did not show all its dialogs in cycle " << cycle;
        return false;
      }
    }
    return true;
  }

  // One restart of the playing pacer by a rate, a pattern, an opacity or a
  // scale, each the other of its two values from the last time. What the
  // platform queued for the window's hiding and showing is dispatched after
  // it, as the program's message loop does between one apply and the next:
  // left waiting, it grew the working set by 0.7 KiB a restart.
  void RestartOnce(int restart) {
    Apply(restart);
    DispatchWaitingMessages();
  }

  void Apply(int restart) {
    const bool even = (restart / 4) % 2 == 0;
    switch (restart % 4) {
      case 0:
        app.ApplyRate(even ? 600 : 900);
        break;
      case 1:
        if (even)
          app.ApplyPattern(400, 600, 1000, 0);
        else
          app.ApplyPattern(600, 400, 0, 1000);
        break;
      case 2:
        app.ApplyAppearance(even ? 300 : 700, app.pacer.Applied().scaleX, app.pacer.Applied().scaleY);
        break;
      default:
        app.ApplyAppearance(app.pacer.Applied().opacity, even ? 80 : 120, even ? 80 : 120);
        break;
    }
  }
};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST_F(SoakTest, EveryDialogOpenedAndClosedManyTimesGivesBackAllItMade) {
  // The first cycle fills the platform's own caches.
  ASSERT_TRUE(OneCycle(0));
  const int cycles = FromEnvironment(kCyclesVariable, kDefaultCycles);
  const long long platformGrowth = BareDialogs::Growth(cycles);
  const Counts before = Counts::Now();
  const SIZE_T workingSetBefore = WorkingSet();
  const Clock::time_point start = Clock::now();
  for (int cycle = 1; cycle <= cycles; ++cycle) ASSERT_TRUE(OneCycle(cycle)) << "cycle " << cycle;
  const double seconds = SecondsSince(start);

  char what[64];
  std::snprintf(what, sizeof what, "%d cycles of %zu dialogs", cycles, std::size(kDialogs));
  ReportAndCompare(what, before, Counts::Now(), workingSetBefore, WorkingSet(), seconds,
                   kDialogToleranceBytes, platformGrowth);
  EXPECT_EQ(peak.values[static_cast<int>(fw::ObjectKind::kTimer)], 9) << "the Options panel's nine polls";
  EXPECT_TRUE(PacerIsVisible());
}

TEST_F(SoakTest, ThePacerRestartedManyTimesGivesBackAllItMade) {
  // The first round of each kind fills the platform's own caches.
  for (int restart = 0; restart < 8; ++restart) RestartOnce(restart);
  const Counts before = Counts::Now();
  const SIZE_T workingSetBefore = WorkingSet();
  const int restarts = FromEnvironment(kRestartsVariable, kDefaultRestarts);
  const ShowCounter shows(PacerWindow());
  const Clock::time_point start = Clock::now();
  for (int restart = 0; restart < restarts; ++restart) RestartOnce(restart);
  const double seconds = SecondsSince(start);

  char what[64];
  std::snprintf(what, sizeof what, "%d pacer restarts", restarts);
  ReportAndCompare(what, before, Counts::Now(), workingSetBefore, WorkingSet(), seconds,
                   kRestartToleranceBytes);
  EXPECT_EQ(shows.Hides(), restarts) << "each apply restarted the pacer once";
  EXPECT_TRUE(PacerIsVisible());
}

}  // namespace
