#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "GreetingIds.h"
#include "OptionsIds.h"
#include "PacerTestSupport.h"
#include "PanelArtIds.h"
#include "ScriptedDialog.h"

namespace {

// How many times each panel is opened and closed: short in CI, and as long
// as asked for through the environment.
constexpr char kCyclesVariable[] = "HALCYRA_SOAK_CYCLES";
constexpr int kDefaultCycles = 3;

int Cycles() {
  const char* asked = std::getenv(kCyclesVariable);
  const int cycles = asked != nullptr ? std::atoi(asked) : 0;
  return cycles > 0 ? cycles : kDefaultCycles;
}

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
      counts.values[kind] = fw::LiveObjects::Count(static_cast<fw::ObjectKind>(kind));
    return counts;
  }
};

constexpr const char* kKindNames[] = {"fonts", "bitmaps",        "brushes", "memory DCs", "icons",
                                      "menus", "kernel handles", "timers",  "windows"};
static_assert(std::size(kKindNames) == static_cast<size_t>(fw::ObjectKind::kCount));

// The most of each kind held at once while a panel was open: what the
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

// Each panel opened by its command and closed as a user would, after what
// makes it draw: the hover links are moved over and polled, the rows drawn.
struct Panel {
  UINT command;
  const char* caption;
  void (*script)(HWND);
};

const Panel kPanels[] = {
    {command::kChangeShape, "Change Shape",
     [](HWND dialog) {
       UpdateWindow(dialog);
       Close(dialog);
     }},
    {command::kOptions, "Options   ",
     [](HWND panel) {
       const HWND link = GetDlgItem(panel, IDC_OPTIONS_CHANGE_RATE);
       SendMessageA(link, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
       SendMessageA(link, WM_TIMER, 1, 0);
       PressClose(panel);
     }},
    {command::kGreeting, "Welcome to Halcyra anxiety rescue",
     [](HWND greeting) {
       UpdateWindow(greeting);
       PressClose(greeting);
     }},
    {command::kAbout, "About Halcyra",
     [](HWND about) {
       UpdateWindow(about);
       Close(about);
     }},
    {command::kColorSetting, "Color Setting",
     [](HWND warning) {
       UpdateWindow(warning);
       Close(warning);
     }},
};

class PanelSoakTest : public PacerAppTest {
 protected:
  void SetUp() override {
    for (const char* name : {"long blue bar", "teal circle", "amber rings"}) {
      pacers.AddPacer(std::string(name) + ".aad");
      pacers.AddThumbnail(std::string("thumb_") + name + ".bmp", 120, 30, 0x3080A0);
    }
    StartUp();
  }

  // Opens and closes every panel once; false when one did not show.
  bool OneCycle() {
    for (const Panel& panel : kPanels) {
      const size_t ran =
          ScriptedWindows::Run({{panel.caption, panel.script}}, [&] { app.OnCommand(panel.command); });
      if (ran != 1) {
        ADD_FAILURE() << panel.caption << " did not show";
        return false;
      }
    }
    return true;
  }
};

TEST_F(PanelSoakTest, EveryPanelOpenedAndClosedManyTimesGivesBackAllItMade) {
  // The first cycle fills the platform's own caches.
  ASSERT_TRUE(OneCycle());
  const Counts before = Counts::Now();
  const SIZE_T workingSetBefore = WorkingSet();
  const int cycles = Cycles();
  for (int cycle = 0; cycle < cycles; ++cycle) ASSERT_TRUE(OneCycle()) << "cycle " << cycle;
  const Counts after = Counts::Now();
  const SIZE_T workingSetAfter = WorkingSet();

  std::printf("%d cycles of %zu panels\n", cycles, std::size(kPanels));
  for (int kind = 0; kind < static_cast<int>(fw::ObjectKind::kCount); ++kind) {
    std::printf("  %-15s %ld before, %ld after, at most %ld with a panel open\n", kKindNames[kind],
                before.values[kind], after.values[kind], peak.values[kind]);
    EXPECT_EQ(after.values[kind], before.values[kind]) << kKindNames[kind];
  }
  std::printf("  working set     %zu KiB before, %zu KiB after\n", workingSetBefore / 1024,
              workingSetAfter / 1024);
  EXPECT_EQ(peak.values[static_cast<int>(fw::ObjectKind::kTimer)], 9) << "the Options panel's nine polls";
}

}  // namespace
