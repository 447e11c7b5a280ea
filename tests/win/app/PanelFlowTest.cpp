#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "ChangeShapeIds.h"
#include "CommandIds.h"
#include "DialogSteps.h"
#include "FlowTestSupport.h"
#include "GreetingIds.h"
#include "OptionsIds.h"
#include "PacerTestSupport.h"
#include "SettingsRegistry.h"
#include "SpecialModesIds.h"
#include "ThumbnailListBox.h"

namespace {

constexpr char kChangeShape[] = "Change Shape";
constexpr char kWelcome[] = "Welcome to Halcyra anxiety rescue";
constexpr char kColorSetting[] = "Color Setting";
// The trailing spaces belong to the title; OptionsPanels compares the whole text, so trimming them
// would make it find nothing.
constexpr char kOptions[] = "Options   ";
constexpr char kSpecialModes[] = "Special Modes";
constexpr char kYourSpecialMode[] = "Your Special Mode";

// Picks the row of the thumbnail named file in the open Change Shape dialog
// and presses OK; with no file, presses OK with nothing selected.
DialogSteps::Step Choose(const std::string& file) {
  // The name is captured by value because the step runs after Choose has returned.
  return [file](HWND dialog) {
    const HWND list = GetDlgItem(dialog, IDC_SHAPE_LIST);
    const int rows = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < rows && !file.empty(); ++i) {
      const auto* row = reinterpret_cast<const ThumbnailItem*>(SendMessageA(list, LB_GETITEMDATA, i, 0));
      // The leading backslash makes the whole file name match, so a longer name that merely ends
      // in the same letters is not picked.
      if (row->thumbnailPath.ends_with("\\" + file)) SendMessageA(list, LB_SETCURSEL, i, 0);
    }
    // Posted, not sent, so the step returns before the dialog acts on OK.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  };
}

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

class ChangeShapeFlowTest : public PacerAppTest {
 protected:
  // The files are written before StartUp, which looks for the pacer to play. The tests rely on the
  // long blue bar being the one that starts, leaving the teal circle as the other choice.
  void SetUp() override {
    pacers.AddPacer("long blue bar.aad");
    pacers.AddThumbnail("thumb_long blue bar.bmp", 40, 8, 0x2050C0);
    pacers.AddPacer("teal circle.aad");
    pacers.AddThumbnail("thumb_teal circle.bmp", 20, 20, 0x20A0A0);
    StartUp();
    ASSERT_TRUE(PacerIsVisible());
  }
  // True when Change Shape showed and the step ran in it.
  bool SwitchWith(DialogSteps::Step step) {
    // The step is registered first: OnCommand does not return until the dialog is done, so nothing
    // could be added afterwards.
    DialogSteps steps;
    steps.Then(DialogSteps::Titled(kChangeShape), std::move(step));
    app.OnCommand(command::kChangeShape);
    return steps.AllRan();
  }
};

TEST_F(ChangeShapeFlowTest, ChoosingAnotherPacerPlaysItSavesItAndPutsTheWindowBackAtTheStoredPlace) {
  const RECT stored = WindowRect(PacerWindow());
  // Moved by the program itself, not dragged: the store keeps its place.
  app.pacer.Window().SetPositionPercent(10.0f, 10.0f);
  Tick();
  // Guards the test itself: had the window not moved, the position checks at the end would pass
  // without anything being put back.
  ASSERT_NE(WindowRect(PacerWindow()).top, stored.top);

  ASSERT_TRUE(SwitchWith(Choose("thumb_teal circle.bmp")));

  EXPECT_EQ(app.pacerPath, pacers.FilePath("teal circle.aad"));
  EXPECT_EQ(app.pacerIniPath, pacers.FilePath("teal circle.ini"));
  EXPECT_EQ(app.pacerName, "teal circle.aad");
  EXPECT_EQ(SettingsValue("LastPacerRun"), "teal circle.aad");
  EXPECT_EQ(PacerSetting(pacers.FilePath("teal circle.ini"), "PacerName"), "teal circle.aad");
  ASSERT_TRUE(PacerIsVisible());
  Tick();
  const RECT now = WindowRect(PacerWindow());
  // The horizontal centre and the bottom edge are compared, so a difference in window size alone
  // does not count as a move.
  EXPECT_EQ((now.left + now.right) / 2, (stored.left + stored.right) / 2);
  EXPECT_EQ(now.bottom, stored.bottom);
  EXPECT_TRUE(messageBoxes.Boxes().empty());
}

TEST_F(ChangeShapeFlowTest, APacerDraggedElsewhereStaysThereWhenTheShapeChanges) {
  // Sent straight to the window, so no keys are pressed. The low word of the last argument holds
  // the modifiers and the high word the key.
  SendMessageA(PacerWindow(), WM_HOTKEY, kMoveHotKeyId, MAKELPARAM(MOD_ALT | MOD_CONTROL | MOD_SHIFT, 'S'));
  SetWindowPos(PacerWindow(), nullptr, 400, 300, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  const RECT dropped = WindowRect(PacerWindow());
  ASSERT_TRUE(SwitchWith(Choose("thumb_teal circle.bmp")));
  ASSERT_TRUE(PacerIsVisible());
  Tick();
  const RECT now = WindowRect(PacerWindow());
  // Within the store's whole percent of the work area.
  RECT workArea{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  // Rounding to a whole percent is off by at most half a percent, which is the width divided by
  // 200; the extra pixel covers integer division. A work area 1920 wide allows 9 + 1 = 10 pixels.
  EXPECT_NEAR((now.left + now.right) / 2, (dropped.left + dropped.right) / 2,
              (workArea.right - workArea.left) / 200 + 1);
  EXPECT_NEAR((now.top + now.bottom) / 2, (dropped.top + dropped.bottom) / 2,
              (workArea.bottom - workArea.top) / 200 + 1);
}

TEST_F(ChangeShapeFlowTest, ThePlayingPacerOrNoSelectionRestartsAndWritesNothing) {
  for (const std::string& file : {std::string("thumb_long blue bar.bmp"), std::string()}) {
    SCOPED_TRACE(file.empty() ? "nothing selected" : file);
    // No pacer has this name, so any save of the choice would show by replacing it.
    StoreSettingText("LastPacerRun", "marker");
    const ShowCounter shows(PacerWindow());
    ASSERT_TRUE(SwitchWith(Choose(file)));
    EXPECT_EQ(shows.Hides(), 0);
    EXPECT_EQ(app.pacerPath, pacers.FilePath("long blue bar.aad"));
    EXPECT_EQ(SettingsValue("LastPacerRun"), "marker");
    // ReadFile gives an empty string for a missing file, so this holds when the ini was never
    // created.
    EXPECT_FALSE(pacers.ReadFile("teal circle.ini").size() > 0);
  }
}

TEST_F(ChangeShapeFlowTest, AThumbnailWithoutItsPacerIsChosenAndSavedAndTheProgramGoesOn) {
  // Only the picture is written, with no gone.aad beside it, so the list offers a choice that
  // cannot be loaded.
  pacers.AddThumbnail("thumb_gone.bmp", 8, 8, 0);
  ASSERT_TRUE(SwitchWith(Choose("thumb_gone.bmp")));
  EXPECT_EQ(app.pacerName, "gone.aad");
  EXPECT_EQ(SettingsValue("LastPacerRun"), "gone.aad");
  EXPECT_EQ(app.pacer.Animation().FrameCount(), 0u) << "the loader's failure: nothing to show";
  EXPECT_TRUE(messageBoxes.Boxes().empty());
  // And the program still switches back.
  ASSERT_TRUE(SwitchWith(Choose("thumb_teal circle.bmp")));
  // A full frame count shows that the failed load did not keep the next one from working.
  EXPECT_EQ(app.pacer.Animation().FrameCount(), PacerTestFolder::kFrames);
}

TEST_F(ChangeShapeFlowTest, WithNoPacerPlayingTheChoiceIsOnlyRecorded) {
  // Stopped before the dialog opens; the choice must reach the store without starting playback or
  // showing the window.
  app.StopPacer();
  ASSERT_TRUE(SwitchWith(Choose("thumb_teal circle.bmp")));
  EXPECT_EQ(SettingsValue("LastPacerRun"), "teal circle.aad");
  EXPECT_FALSE(app.pacer.Playing());
  EXPECT_FALSE(PacerIsVisible());
}

// The Options panel opened as the frame receives its command, with a pacer
// playing and the dialogs' commands passed on to the application.
class OptionsPanelFlowTest : public DialogFlowTest {
 protected:
  // What a dialog's step finds of the window under it.
  struct Beneath {
    HWND owner = nullptr;
    // Starts as true so that a step that never ran fails the tests' expectation of a disabled
    // owner.
    bool ownerEnabled = true;
  };
  // Must be called while the dialog is open, since closing it enables the owner again.
  static Beneath BeneathOf(HWND dialog) {
    const HWND owner = GetWindow(dialog, GW_OWNER);
    return {owner, IsWindowEnabled(owner) != FALSE};
  }
};

// The panels of this thread, a panel made but not yet shown among them.
std::vector<HWND> OptionsPanels() {
  std::vector<HWND> panels;
  // The enumeration includes hidden top-level windows. Its callback cannot capture, so the vector
  // travels through the last argument, and returning TRUE keeps it going to the end.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        char text[32] = {};
        GetWindowTextA(window, text, sizeof text);
        if (std::string(text) == kOptions) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&panels));
  return panels;
}

// Two double-clicks on the tray icon queued before the first is handled each
// post the command; the second arrives inside the first panel's modal loop,
// before that panel shows.
TEST_F(OptionsPanelFlowTest, TwoRequestsQueuedTogetherOpenOnePanel) {
  size_t panels = 0;
  DialogSteps steps;
  steps.Then(DialogSteps::Titled(kOptions), [&](HWND) {
    panels = OptionsPanels().size();
    for (const HWND panel : OptionsPanels()) PostMessageA(panel, WM_COMMAND, IDCANCEL, 0);
  });
  PostMessageA(frame.GetSafeHwnd(), WM_COMMAND, command::kOptions, 0);
  PostMessageA(frame.GetSafeHwnd(), WM_COMMAND, command::kOptions, 0);
  while (!steps.AllRan() && !steps.TimedOut()) DispatchMessagesForAWhile(50);
  DispatchWaitingMessages();
  EXPECT_EQ(panels, 1u) << "hidden ones counted too";
  EXPECT_TRUE(OptionsPanels().empty());
  EXPECT_EQ(fw::CDialog::OpenFromTemplate(IDD_OPTIONS), nullptr) << "none is left open";
}

TEST_F(OptionsPanelFlowTest, TheOptionsPanelWaitsDisabledUnderTheDialogItsLinkOpened) {
  HWND panel = nullptr;
  Beneath shape;
  DialogSteps steps;
  // The steps nest: the click in the first does not return until the second has closed its dialog,
  // and only then is the panel cancelled.
  steps
      .Then(DialogSteps::Titled(kOptions),
            [&](HWND options) {
              panel = options;
              // Returns once the dialog it opens has closed.
              Click(options, IDC_OPTIONS_CHANGE_SHAPE);
              EXPECT_TRUE(IsWindowEnabled(options)) << "enabled again once the dialog has closed";
              PostMessageA(options, WM_COMMAND, IDCANCEL, 0);
            })
      .Then(DialogSteps::Titled(kChangeShape), [&](HWND dialog) {
        shape = BeneathOf(dialog);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      });
  Run(command::kOptions, steps);
  EXPECT_EQ(shape.owner, panel);
  EXPECT_FALSE(shape.ownerEnabled) << "a second click on a link cannot open a second dialog";
}

TEST_F(OptionsPanelFlowTest, YourSpecialModeWaitsOverSpecialModesWhichWaitsOverThePanel) {
  HWND panel = nullptr;
  HWND modes = nullptr;
  Beneath underModes;
  Beneath underYsm;
  DialogSteps steps;
  // Three levels deep, closing from the innermost outwards: each click returns when the dialog
  // above has gone, and the step then cancels its own. The owners are read on the way in, while
  // each is still waiting.
  steps
      .Then(DialogSteps::Titled(kOptions),
            [&](HWND options) {
              panel = options;
              Click(options, IDC_OPTIONS_SPECIAL_MODES);
              PostMessageA(options, WM_COMMAND, IDCANCEL, 0);
            })
      .Then(DialogSteps::Titled(kSpecialModes),
            [&](HWND dialog) {
              modes = dialog;
              underModes = BeneathOf(dialog);
              Click(dialog, IDC_MODES_CLICK_HERE);
              PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            })
      .Then(DialogSteps::Titled(kYourSpecialMode), [&](HWND dialog) {
        underYsm = BeneathOf(dialog);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      });
  Run(command::kOptions, steps);
  EXPECT_EQ(underModes.owner, panel);
  EXPECT_FALSE(underModes.ownerEnabled);
  EXPECT_EQ(underYsm.owner, modes);
  EXPECT_FALSE(underYsm.ownerEnabled);
}

using StartupPanelsTest = PacerAppTest;

TEST_F(StartupPanelsTest, TheGreetingShowsUnlessTheStoreTurnedItOffAndOkTakesTheFlagBack) {
  struct Case {
    const char* stored;  // none: the value is missing
    bool shown;
  };
  const Case cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"", false}, {"-3", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored == nullptr ? "missing" : c.stored);
    // Loading comes first, so the value deleted or written next is the state GreetAtStartup meets.
    app.LoadSettings();
    if (c.stored == nullptr)
      RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSettingsKeyPath, "DisplayGreeting");
    else
      StoreSettingText("DisplayGreeting", c.stored);
    DialogSteps steps;
    steps.Then(DialogSteps::Titled(kWelcome), [](HWND greeting) {
      // Sets the box without a click notification, so the flag has to come from the box's state
      // when OK is handled.
      CheckDlgButton(greeting, IDC_GREETING_DONT_SHOW, BST_CHECKED);
      PostMessageA(greeting, WM_COMMAND, IDOK, 0);
    });
    app.GreetAtStartup();
    EXPECT_EQ(steps.AllRan(), c.shown);
    // With "1" the greeting shows and the ticked box turns the flag off; with "0" no greeting
    // appears and the flag keeps its true.
    EXPECT_EQ(app.showGreeting, !c.shown) << "taken back from a greeting closed with OK";
    // Undoes what an accepted greeting left behind, so the next case starts with the flag on.
    app.showGreeting = true;
  }
}

// Dialogs made on this thread while it lives.
class DialogCreationCounter {
 public:
  DialogCreationCounter() : hook_(SetWindowsHookExA(WH_CBT, &OnCbt, nullptr, GetCurrentThreadId())) {
    current_ = this;
  }
  ~DialogCreationCounter() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  DialogCreationCounter(const DialogCreationCounter&) = delete;
  DialogCreationCounter& operator=(const DialogCreationCounter&) = delete;

  int Made() const { return made_; }

 private:
  static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && current_ != nullptr) {
      const auto* created = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
      // The dialog class is named by its atom.
      if (created->lpcs->lpszClass == MAKEINTATOM(32770)) ++current_->made_;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline DialogCreationCounter* current_ = nullptr;
  HHOOK hook_;
  int made_ = 0;
};

// The tests' display has 24 bits per pixel, which the platform reports as 32:
// the check asks the display and makes no dialog at all.
TEST_F(StartupPanelsTest, TheStartUpDepthCheckShowsNothingOnA32BitDisplay) {
  DialogSteps steps;
  steps.Then(DialogSteps::Titled(kColorSetting),
             [](HWND warning) { PostMessageA(warning, WM_COMMAND, IDCANCEL, 0); });
  const DialogCreationCounter dialogs;
  app.ShowColorSetting(false);
  EXPECT_FALSE(steps.AllRan());
  EXPECT_EQ(dialogs.Made(), 0);
}

}  // namespace
