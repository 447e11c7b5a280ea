#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "AnimWnd.h"
#include "TestPacer.h"
#include "TestWindows.h"

namespace {

constexpr int kFrameWidth = 200;
constexpr int kFrameHeight = 120;
constexpr uint32_t kFrames = 5;

RECT WindowRect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

void ExpectRect(const RECT& rect, LONG left, LONG top, LONG width, LONG height) {
  EXPECT_EQ(rect.left, left);
  EXPECT_EQ(rect.top, top);
  EXPECT_EQ(rect.right - rect.left, width);
  EXPECT_EQ(rect.bottom - rect.top, height);
}

int CountPacerWindows() {
  int count = 0;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM counter) {
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if (lstrcmpA(name, "HalcyraAnimWndCls") == 0) ++*reinterpret_cast<int*>(counter);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// Sets the desktop work area for one test and puts the old one back. With
// SPIF_UPDATEINIFILE | SPIF_SENDCHANGE as announce the top-level windows hear
// of both changes, as they do when the taskbar moves.
class ScopedWorkArea {
 public:
  explicit ScopedWorkArea(RECT area, UINT announce = 0) : announce_(announce) {
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &saved_, 0);
    SystemParametersInfoA(SPI_SETWORKAREA, 0, &area, announce_);
  }
  ~ScopedWorkArea() { SystemParametersInfoA(SPI_SETWORKAREA, 0, &saved_, announce_); }
  ScopedWorkArea(const ScopedWorkArea&) = delete;
  ScopedWorkArea& operator=(const ScopedWorkArea&) = delete;

 private:
  RECT saved_ = {};
  UINT announce_;
};

class AnimWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pacer.Load(file.Path()), 1);
    ASSERT_EQ(window.Create(GetModuleHandleA(nullptr)), 1);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  }
  void TearDown() override { EXPECT_EQ(TakeQuitCode(), expectedQuitCode); }

  HWND Handle() const { return window.Handle(); }
  void Tick() { SendMessageA(Handle(), WM_TIMER, kPhaseTimerId, 0); }
  void PressHotKey() {
    SendMessageA(Handle(), WM_HOTKEY, kMoveHotKeyId, MAKELPARAM(MOD_ALT | MOD_CONTROL | MOD_SHIFT, 'S'));
  }
  bool IsClickThrough() const { return (GetWindowLongA(Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0; }
  // A drag of the window to (x, y), as the platform's move loop proposes it.
  void DragTo(int x, int y) {
    SetWindowPos(Handle(), nullptr, x, y, kFrameWidth, kFrameHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  }
  uint32_t BackBufferPixel(int x, int y) const {
    BITMAP info = {};
    GetObjectA(window.Bitmap(), sizeof info, &info);
    std::vector<uint32_t> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    GetBitmapBits(window.Bitmap(), static_cast<LONG>(pixels.size() * 4), pixels.data());
    return pixels[static_cast<size_t>(y) * info.bmWidth + x];
  }
  int FrameOnBackBuffer() const { return TestPacerFile::FrameOfColour(BackBufferPixel(50, 50)); }
  LONG BottomCentreLeft(LONG width) const { return (workArea.right - 1) / 2 - width / 2; }

  TestPacerFile file{kFrameWidth, kFrameHeight, kFrames};
  CAnimation pacer;
  CAnimWnd window;
  RECT workArea = {};
  int expectedQuitCode = kNoQuitCode;
};

TEST_F(AnimWndTest, CreatesAHiddenEmptyClickThroughTopmostToolWindow) {
  char name[64] = {};
  GetClassNameA(Handle(), name, sizeof name);
  EXPECT_STREQ(name, "HalcyraAnimWndCls");
  EXPECT_EQ(GetClassLongPtrA(Handle(), GCL_STYLE), CS_DBLCLKS);
  const LONG wanted = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_TOPMOST;
  EXPECT_EQ(GetWindowLongA(Handle(), GWL_EXSTYLE) & wanted, wanted);
  EXPECT_FALSE(IsWindowVisible(Handle()));
  ExpectRect(WindowRect(Handle()), 0, 0, 0, 0);
}

TEST_F(AnimWndTest, HoldsTheMoveHotKeyCtrlAltShiftSUnderItsId) {
  const HWND other =
      CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  SetLastError(0);
  EXPECT_FALSE(RegisterHotKey(other, 1, MOD_ALT | MOD_CONTROL | MOD_SHIFT, 'S')) << "the pacer holds it";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_HOTKEY_ALREADY_REGISTERED));
  EXPECT_TRUE(RegisterHotKey(other, 2, MOD_ALT | MOD_CONTROL, 'S')) << "only that combination";
  UnregisterHotKey(other, 2);
  EXPECT_TRUE(UnregisterHotKey(Handle(), kMoveHotKeyId));
  EXPECT_TRUE(RegisterHotKey(other, 1, MOD_ALT | MOD_CONTROL | MOD_SHIFT, 'S'))
      << "free once the pacer lets go";
  UnregisterHotKey(other, 1);
  DestroyWindow(other);
}

TEST_F(AnimWndTest, ASecondCreateKeepsTheOneWindowAndTheProgramRunning) {
  const HWND first = Handle();
  EXPECT_EQ(window.Create(GetModuleHandleA(nullptr)), 1);
  EXPECT_EQ(Handle(), first);
  EXPECT_EQ(CountPacerWindows(), 1);
  EXPECT_EQ(window.Play(&pacer), 1);
  EXPECT_TRUE(IsWindowVisible(first));
}

TEST_F(AnimWndTest, PlayShowsTheFirstFrameAtTheBottomCentreOfTheWorkArea) {
  EXPECT_EQ(window.Play(&pacer), 1);
  EXPECT_TRUE(IsWindowVisible(Handle()));
  EXPECT_NE(GetActiveWindow(), Handle()) << "a pacer never takes the focus";
  ExpectRect(WindowRect(Handle()), BottomCentreLeft(kFrameWidth), workArea.bottom - kFrameHeight, kFrameWidth,
             kFrameHeight);
  EXPECT_EQ(FrameOnBackBuffer(), 0);
  EXPECT_EQ(window.Phase(), PhaseState::kInhale);
  // Twelve breaths a minute, 60 % in: 2999 and 1999 ms over 5 frames.
  EXPECT_EQ(window.Timing().InhaleFrameMs(), 599u);
  EXPECT_EQ(window.Timing().ExhaleFrameMs(), 399u);
}

TEST_F(AnimWndTest, PlayWithoutAnAnimationLeavesTheWindowStopped) {
  ASSERT_EQ(window.Play(&pacer), 1);
  EXPECT_EQ(window.Play(nullptr), 11);
  EXPECT_FALSE(IsWindowVisible(Handle()));
  EXPECT_EQ(window.Bitmap(), nullptr);
}

TEST_F(AnimWndTest, StopHidesAndLetsGoButKeepsThePhase) {
  ASSERT_EQ(window.Play(&pacer), 1);
  window.Stop();
  EXPECT_FALSE(IsWindowVisible(Handle()));
  EXPECT_EQ(window.Bitmap(), nullptr);
  EXPECT_EQ(window.Timing().InhaleFrameMs(), 0u);
  EXPECT_EQ(window.Timing().ExhaleFrameMs(), 0u);
  EXPECT_EQ(window.Phase(), PhaseState::kInhale);
  // A tick already queued when playback stopped finds nothing to draw.
  const int position = pacer.FramePosition();
  Tick();
  EXPECT_EQ(pacer.FramePosition(), position);
}

TEST_F(AnimWndTest, TicksDrawTheFramesForwardHoldBackAndHold) {
  ASSERT_EQ(window.Play(&pacer), 1);
  struct Expected {
    int frame;
    PhaseState phase;
  };
  const std::vector<Expected> ticks = {
      {1, PhaseState::kInhale},          {2, PhaseState::kInhale}, {3, PhaseState::kInhale},
      {4, PhaseState::kHoldAfterInhale}, {3, PhaseState::kExhale}, {2, PhaseState::kExhale},
      {1, PhaseState::kHoldAfterExhale}, {0, PhaseState::kInhale}, {1, PhaseState::kInhale},
  };
  for (size_t i = 0; i < ticks.size(); ++i) {
    Tick();
    EXPECT_EQ(FrameOnBackBuffer(), ticks[i].frame) << "tick " << i + 1;
    EXPECT_EQ(window.Phase(), ticks[i].phase) << "tick " << i + 1;
  }
  // Only the phase timer ticks the pacer.
  const int position = pacer.FramePosition();
  SendMessageA(Handle(), WM_TIMER, kPhaseTimerId + 1, 0);
  EXPECT_EQ(pacer.FramePosition(), position);
}

// Notes each phase the window reports entering.
class PhaseRecorder : public CAnimWndListener {
 public:
  void OnPhaseChanged(PhaseState entered) override { entered_.push_back(entered); }
  std::vector<PhaseState> entered_;
};

TEST_F(AnimWndTest, ReportsEachPhaseItEntersOnceAndTheInhaleAtEveryPlay) {
  PhaseRecorder recorder;
  window.SetListener(&recorder);
  ASSERT_EQ(window.Play(&pacer), 1);
  EXPECT_EQ(recorder.entered_, std::vector<PhaseState>{PhaseState::kInhale});
  for (int i = 0; i < 9; ++i) Tick();
  using enum PhaseState;
  EXPECT_EQ(recorder.entered_,
            (std::vector<PhaseState>{kInhale, kHoldAfterInhale, kExhale, kHoldAfterExhale, kInhale}));
  // A restart in mid-inhale enters the inhale again; a stop reports nothing.
  window.Stop();
  ASSERT_EQ(window.Play(&pacer), 1);
  EXPECT_EQ(recorder.entered_.size(), 6u);
  EXPECT_EQ(recorder.entered_.back(), kInhale);
  window.SetListener(nullptr);
  Tick();
  EXPECT_EQ(recorder.entered_.size(), 6u);
}

TEST_F(AnimWndTest, TheTimerTicksByItself) {
  window.SetRate(120.0f);  // 299 ms of each 500 ms breath in: 59 ms per frame
  window.SetPauses(0, 0);
  ASSERT_EQ(window.Play(&pacer), 1);
  const DWORD deadline = GetTickCount() + 5000;
  while (window.Phase() != PhaseState::kHoldAfterExhale && GetTickCount() < deadline) {
    DispatchMessagesForAWhile(50);
  }
  EXPECT_EQ(window.Phase(), PhaseState::kHoldAfterExhale);
}

// The clock the window's ticks are kept on time against in the test below.
int64_t testClockUs = 0;
int64_t TestClock() { return testClockUs; }

TEST_F(AnimWndTest, EachTickSetsThePhasesIntervalLessHowLateItCame) {
  window.SetClock(&TestClock);
  testClockUs = 0;
  ASSERT_EQ(window.Play(&pacer), 1);
  EXPECT_EQ(window.TimerIntervalMs(), 599u);
  struct Expected {
    int64_t arrivalUs;
    PhaseState phase;
    uint32_t timerMs;
  };
  // 599 ms per inhale frame, 399 per exhale frame, 250 ms holds.
  const std::vector<Expected> ticks = {
      {606000, PhaseState::kInhale, 592},            // 7 ms late
      {1213625, PhaseState::kInhale, 584},           // 15.625 ms late, rounded up
      {1797000, PhaseState::kInhale, 599},           // on time
      {2399000, PhaseState::kHoldAfterInhale, 247},  // the hold, 3 ms late
      {2656000, PhaseState::kExhale, 389},           // 10 ms late
      {3045000, PhaseState::kExhale, 399},           // on time
      {3449000, PhaseState::kHoldAfterExhale, 245},  // 5 ms late
      {8694000, PhaseState::kInhale, 599},           // 5 s late: a new deadline
      {9293000 + 1000, PhaseState::kInhale, 598},    // and kept from there
  };
  for (size_t i = 0; i < ticks.size(); ++i) {
    testClockUs = ticks[i].arrivalUs;
    Tick();
    EXPECT_EQ(window.Phase(), ticks[i].phase) << "tick " << i + 1;
    EXPECT_EQ(window.TimerIntervalMs(), ticks[i].timerMs) << "tick " << i + 1;
  }
}

TEST_F(AnimWndTest, ARestartWithThePositionWrittenBackCarriesOnUpward) {
  ASSERT_EQ(window.Play(&pacer), 1);
  for (int i = 0; i < 5; ++i) Tick();  // 1 2 3 4, then back to 3
  ASSERT_EQ(window.Phase(), PhaseState::kExhale);
  const int kept = pacer.FramePosition();
  window.Stop();
  ASSERT_EQ(window.Play(&pacer), 1);
  pacer.SetFramePosition(kept);
  EXPECT_EQ(FrameOnBackBuffer(), 2);
  for (const int frame : {2, 1, 0, 1, 2, 3}) {
    Tick();
    EXPECT_EQ(FrameOnBackBuffer(), frame);
    EXPECT_EQ(window.Phase(), PhaseState::kInhale);
  }
  Tick();
  EXPECT_EQ(window.Phase(), PhaseState::kHoldAfterInhale);
}

TEST_F(AnimWndTest, ATickOfTheSameFrameDrawsNothingUnlessOpacityPlaceOrDragModeChanged) {
  constexpr uint32_t kMark = 0xFF00FF00u;
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool drawsTheFrame;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"the opacity", [this] { window.SetOpacity(200); }, true},
      {"the place", [this] { DragTo(300, 400); }, true},
      {"the drag mode", [this] { PressHotKey(); }, true},
      {"the size, by another hand",
       [this] { SetWindowPos(Handle(), nullptr, 0, 0, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE); },
       true},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(window.Play(&pacer), 1);
    Tick();  // the whole window again, once shown
    Tick();
    // The frame just drawn comes again at the next tick.
    pacer.SetFramePosition(pacer.FramePosition() - 1);
    const std::vector<uint32_t> marked(static_cast<size_t>(kFrameWidth) * kFrameHeight, kMark);
    SetBitmapBits(window.Bitmap(), static_cast<LONG>(marked.size() * 4), marked.data());
    c.apply();
    Tick();
    EXPECT_EQ(BackBufferPixel(50, 50) != kMark, c.drawsTheFrame) << "a change of " << c.change;
    window.Stop();
  }
}

TEST_F(AnimWndTest, TheHotKeyMakesItGrabbableAndASecondPressEndsTheProgram) {
  ASSERT_EQ(window.Play(&pacer), 1);
  ASSERT_TRUE(IsClickThrough());
  PressHotKey();
  EXPECT_FALSE(IsClickThrough());
  Tick();
  EXPECT_FALSE(IsClickThrough()) << "a tick that does not move the window keeps it grabbable";
  PressHotKey();
  EXPECT_EQ(Handle(), nullptr);
  EXPECT_EQ(CountPacerWindows(), 0);
  EXPECT_EQ(window.Destroy(), 10);
  expectedQuitCode = 0;
}

TEST_F(AnimWndTest, AGrabbableWindowCarriesATwoPixelBorderAroundTheWholeWindow) {
  ASSERT_EQ(window.Play(&pacer), 1);
  PressHotKey();
  Tick();
  const uint32_t picture = TestPacerFile::FrameColour(1);
  for (const POINT outer :
       {POINT{0, 0}, POINT{kFrameWidth - 1, kFrameHeight - 1}, POINT{kFrameWidth / 2, 0}}) {
    EXPECT_NE(BackBufferPixel(outer.x, outer.y), picture) << outer.x << "," << outer.y;
    EXPECT_NE(BackBufferPixel(outer.x, outer.y) & 0x00FFFFFFu, 0x00FFFFFFu) << "the outer line is not white";
  }
  for (const POINT inner :
       {POINT{1, 1}, POINT{kFrameWidth - 2, kFrameHeight - 2}, POINT{1, kFrameHeight / 2}})
    EXPECT_EQ(BackBufferPixel(inner.x, inner.y) & 0x00FFFFFFu, 0x00FFFFFFu) << inner.x << "," << inner.y;
  EXPECT_EQ(BackBufferPixel(2, 2), picture);
  EXPECT_EQ(BackBufferPixel(kFrameWidth - 3, kFrameHeight - 3), picture);
}

TEST_F(AnimWndTest, ApplyScaleResizesAtOnceAndLetsClicksThroughAgain) {
  ASSERT_EQ(window.Play(&pacer), 1);
  PressHotKey();
  window.ApplyScale(2.0f, 0.5f);
  EXPECT_TRUE(IsClickThrough());
  EXPECT_NE(GetActiveWindow(), Handle());
  ExpectRect(WindowRect(Handle()), BottomCentreLeft(2 * kFrameWidth), workArea.bottom - kFrameHeight / 2,
             2 * kFrameWidth, kFrameHeight / 2);
  BITMAP info = {};
  GetObjectA(window.Bitmap(), sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 2 * kFrameWidth);
  EXPECT_EQ(info.bmHeight, kFrameHeight / 2);
}

TEST_F(AnimWndTest, ScaleIsClampedAndTakenFromTheNextPlay) {
  window.SetScale(0.05f, 7.0f);  // 0.1 and 5.0
  ASSERT_EQ(window.Play(&pacer), 1);
  ExpectRect(WindowRect(Handle()), BottomCentreLeft(kFrameWidth / 10), workArea.bottom - 5 * kFrameHeight,
             kFrameWidth / 10, 5 * kFrameHeight);
  // Even a pacer smaller than any captioned window keeps its size when moved.
  SetWindowPos(Handle(), nullptr, 300, 200, kFrameWidth / 10, 5 * kFrameHeight,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  ExpectRect(WindowRect(Handle()), 300, 200, kFrameWidth / 10, 5 * kFrameHeight);
}

TEST_F(AnimWndTest, ADroppedWindowStaysWhereItWasDroppedAndLetsClicksThroughAgain) {
  ASSERT_EQ(window.Play(&pacer), 1);
  PressHotKey();
  DragTo(300, 400);
  ExpectRect(WindowRect(Handle()), 300, 400, kFrameWidth, kFrameHeight);
  EXPECT_TRUE(IsClickThrough());
  Tick();
  ExpectRect(WindowRect(Handle()), 300, 400, kFrameWidth, kFrameHeight);
  int width = 0;
  EXPECT_EQ(window.PlaceX(nullptr, &width), 300);
  EXPECT_EQ(width, kFrameWidth);
}

TEST_F(AnimWndTest, AMoveOfAnotherSizeKeepsItsCentreAndTheFrameSize) {
  ASSERT_EQ(window.Play(&pacer), 1);
  SetWindowPos(Handle(), nullptr, 300, 400, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
  ExpectRect(WindowRect(Handle()), 305 - kFrameWidth / 2, 405 - kFrameHeight / 2, kFrameWidth, kFrameHeight);
}

TEST_F(AnimWndTest, AMoveThatKeepsTheSizeLandsWhereItWasSentWhateverSizeCameWithIt) {
  ASSERT_EQ(window.Play(&pacer), 1);
  // As another program moves a window: the size left 0, SWP_NOSIZE set.
  SetWindowPos(Handle(), nullptr, 300, 400, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  ExpectRect(WindowRect(Handle()), 300, 400, kFrameWidth, kFrameHeight);
  Tick();
  ExpectRect(WindowRect(Handle()), 300, 400, kFrameWidth, kFrameHeight);
}

TEST_F(AnimWndTest, ADropPartlyOutsideLandsOnTheNearerEdgeOfTheWorkArea) {
  ASSERT_EQ(window.Play(&pacer), 1);
  SetWindowPos(Handle(), nullptr, -50, workArea.bottom - 20, kFrameWidth, kFrameHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  ExpectRect(WindowRect(Handle()), workArea.left, workArea.bottom - kFrameHeight, kFrameWidth, kFrameHeight);
}

TEST_F(AnimWndTest, AResizeThatDoesNotMoveLeavesThePercentagesAlone) {
  ASSERT_EQ(window.Play(&pacer), 1);
  SetWindowPos(Handle(), nullptr, 0, 0, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  Tick();
  ExpectRect(WindowRect(Handle()), BottomCentreLeft(kFrameWidth), workArea.bottom - kFrameHeight, kFrameWidth,
             kFrameHeight);
}

TEST_F(AnimWndTest, PercentagesBeyondTheWorkAreaPlaceItFlushWithTheEdge) {
  window.SetPositionPercent(150.0f, -10.0f);
  ASSERT_EQ(window.Play(&pacer), 1);
  ExpectRect(WindowRect(Handle()), workArea.right - kFrameWidth, workArea.top, kFrameWidth, kFrameHeight);
}

TEST_F(AnimWndTest, AShrinkingWorkAreaMovesTheWindowInsideAtTheNextTick) {
  ASSERT_EQ(window.Play(&pacer), 1);
  const ScopedWorkArea smaller({120, 0, 1600, 800});
  Tick();
  ExpectRect(WindowRect(Handle()), 120 + 739 - kFrameWidth / 2, 800 - kFrameHeight, kFrameWidth,
             kFrameHeight);
  // Dropped inside a work area that does not start at the screen's edge, it
  // stays too.
  DragTo(500, 300);
  Tick();
  ExpectRect(WindowRect(Handle()), 500, 300, kFrameWidth, kFrameHeight);
}

TEST_F(AnimWndTest, AChangeOfWorkAreaOrDisplayPlacesItAtOnceAtTheSamePercentagesAndFrame) {
  const ScopedWorkArea known({0, 0, 1000, 800});
  struct Case {
    const char* change;
    // Sets the narrow work area and tells of it.
    std::function<void()> narrow;
    bool follows;
  };
  const RECT narrow = {100, 0, 300, 500};
  std::unique_ptr<ScopedWorkArea> changed;
  const auto silently = [&] { changed = std::make_unique<ScopedWorkArea>(narrow); };
  const std::vector<Case> cases = {
      {"an announced work area",
       [&] { changed = std::make_unique<ScopedWorkArea>(narrow, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE); },
       true},
      {"the display",
       [&] {
         silently();
         SendMessageA(Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 600));
       },
       true},
      {"the DPI",
       [&] {
         silently();
         RECT suggested = {700, 600, 1000, 780};
         SendMessageA(Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
       },
       true},
      {"another setting",
       [&] {
         silently();
         SendMessageA(Handle(), WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, 0);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    window.SetPositionPercent(50.0f, 100.0f);
    ASSERT_EQ(window.Play(&pacer), 1);
    Tick();
    Tick();
    PressHotKey();
    DragTo(300, 400);  // the centre at 40.05 % and 57.56 %
    const int framePosition = pacer.FramePosition();
    const uint32_t timerMs = window.TimerIntervalMs();
    c.narrow();
    if (c.follows) {
      // Flush with the left edge, where 40 % of 200 pixels would put it.
      ExpectRect(WindowRect(Handle()), 100, 287 - kFrameHeight / 2, kFrameWidth, kFrameHeight);
    } else {
      ExpectRect(WindowRect(Handle()), 300, 400, kFrameWidth, kFrameHeight);
    }
    EXPECT_EQ(pacer.FramePosition(), framePosition);
    EXPECT_EQ(FrameOnBackBuffer(), 2);
    EXPECT_EQ(window.TimerIntervalMs(), timerMs);
    EXPECT_EQ(window.Phase(), PhaseState::kInhale);
    changed.reset();
    Tick();
    ExpectRect(WindowRect(Handle()), 300, 400, kFrameWidth, kFrameHeight);
    window.Stop();
  }
}

TEST_F(AnimWndTest, APausedPacerDoesNotTickNorDoesAPlayMeanwhileUntilResumed) {
  window.SetRate(120.0f);  // 59 ms per frame
  window.SetPauses(0, 0);
  // Whether a tick came within longer than any interval of this breath.
  const auto ticking = [this] {
    Sleep(150);
    MSG tick = {};
    return PeekMessageA(&tick, Handle(), WM_TIMER, WM_TIMER, PM_REMOVE) != FALSE;
  };
  ASSERT_EQ(window.Play(&pacer), 1);
  ASSERT_TRUE(ticking());
  window.Pause();
  EXPECT_TRUE(window.IsPaused());
  EXPECT_FALSE(ticking());
  const int framePosition = pacer.FramePosition();
  Tick();  // one queued before the pause
  EXPECT_EQ(pacer.FramePosition(), framePosition);
  // A preview or a new start while the desktop is out of sight.
  window.Stop();
  ASSERT_EQ(window.Play(&pacer), 1);
  EXPECT_FALSE(ticking());
  EXPECT_TRUE(IsWindowVisible(Handle()));
  window.Resume();
  EXPECT_FALSE(window.IsPaused());
  EXPECT_TRUE(ticking());
}

TEST_F(AnimWndTest, AResumeGoesOnFromTheFrameAndPhaseItStoppedAtOnAFreshDeadline) {
  window.SetClock(&TestClock);
  testClockUs = 0;
  ASSERT_EQ(window.Play(&pacer), 1);
  testClockUs = 606000;
  Tick();
  ASSERT_EQ(window.TimerIntervalMs(), 592u);
  window.Pause();
  testClockUs = 60000000;  // a minute locked
  window.Resume();
  EXPECT_EQ(window.TimerIntervalMs(), 599u) << "the phase's whole interval";
  EXPECT_EQ(FrameOnBackBuffer(), 1);
  testClockUs += 606000;
  Tick();
  EXPECT_EQ(FrameOnBackBuffer(), 2);
  EXPECT_EQ(window.Phase(), PhaseState::kInhale);
  EXPECT_EQ(window.TimerIntervalMs(), 592u) << "kept on time from the resume";
}

TEST_F(AnimWndTest, EveryPointIsTheCaption) {
  ASSERT_EQ(window.Play(&pacer), 1);
  const RECT rect = WindowRect(Handle());
  EXPECT_EQ(SendMessageA(Handle(), WM_NCHITTEST, 0, MAKELPARAM(rect.left + 1, rect.top + 1)), HTCAPTION);
  EXPECT_EQ(SendMessageA(Handle(), WM_NCHITTEST, 0, MAKELPARAM(rect.left + 100, rect.top + 60)), HTCAPTION);
}

TEST_F(AnimWndTest, DestroyEndsTheProgramAndAWindowlessPacerAnswersTen) {
  EXPECT_EQ(window.Destroy(), 1);
  EXPECT_EQ(Handle(), nullptr);
  EXPECT_EQ(window.Destroy(), 10);
  expectedQuitCode = 0;
  CAnimWnd neverCreated;
  EXPECT_EQ(neverCreated.Destroy(), 10);
}

}  // namespace
