#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "AnimWnd.h"
#include "PacerPlacement.h"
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

// Counts by class name among the current thread's top-level windows, hidden ones included, so it
// also finds a pacer that is not playing.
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
  // With announce left at 0 the area changes silently, and the window finds out by looking for
  // itself at its next tick.
  explicit ScopedWorkArea(RECT area, UINT announce = 0) : announce_(announce) {
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &saved_, 0);
    SystemParametersInfoA(SPI_SETWORKAREA, 0, &area, announce_);
  }
  ~ScopedWorkArea() { SystemParametersInfoA(SPI_SETWORKAREA, 0, &saved_, announce_); }
  // A copy would put the old area back a second time, perhaps over a later change.
  ScopedWorkArea(const ScopedWorkArea&) = delete;
  ScopedWorkArea& operator=(const ScopedWorkArea&) = delete;

 private:
  RECT saved_ = {};
  UINT announce_;
};

// The primary display's device name, as the system gives it.
std::string PrimaryDisplayName() {
  MONITORINFOEXA info = {};
  // The size tells GetMonitorInfoA that this is the longer structure with room for the device
  // name, so it must be set before the call.
  info.cbSize = sizeof info;
  // The primary display has its top left corner at (0, 0).
  GetMonitorInfoA(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
  return info.szDevice;
}

// What the pacer window told its listener.
class RecordingListener : public CAnimWndListener {
 public:
  void OnDragEnded(const pacer_placement::PacerPlace& place) override { drops.push_back(place); }
  void OnDestroyed() override { ++destroyed; }

  std::vector<pacer_placement::PacerPlace> drops;
  int destroyed = 0;
};

class AnimWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pacer.Load(file.Path()), 1);
    ASSERT_EQ(window.Create(GetModuleHandleA(nullptr)), 1);
    // Read before a test changes the work area; expected places computed from it hold just while
    // that area is in force.
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  }
  // Takes the quit message out of the queue as well as checking it, so a window that ended
  // unexpectedly fails its own test and not the next one.
  void TearDown() override { EXPECT_EQ(TakeQuitCode(), expectedQuitCode); }

  HWND Handle() const { return window.Handle(); }
  // Sent, so the tick is fully handled on return. The window's real timer messages wait in the
  // queue unless a test pumps them, which leaves the frames to these calls.
  void Tick() { SendMessageA(Handle(), WM_TIMER, kPhaseTimerId, 0); }
  void PressHotKey() {
    SendMessageA(Handle(), WM_HOTKEY, kMoveHotKeyId, MAKELPARAM(MOD_ALT | MOD_CONTROL | MOD_SHIFT, 'S'));
  }
  bool IsClickThrough() const { return (GetWindowLongA(Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0; }
  // A drag of the window to (x, y), as the platform's move loop proposes it.
  void DragTo(int x, int y) {
    // SWP_NOSIZE makes the system ignore the width and height given here.
    SetWindowPos(Handle(), nullptr, x, y, kFrameWidth, kFrameHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  }
  uint32_t BackBufferPixel(int x, int y) const {
    BITMAP info = {};
    GetObjectA(window.Bitmap(), sizeof info, &info);
    // GetBitmapBits copies the rows top down, and 32-bit rows need no padding. The pixel at (50,
    // 50) of a 200-wide bitmap is therefore entry 50 * 200 + 50 = 10050.
    std::vector<uint32_t> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    GetBitmapBits(window.Bitmap(), static_cast<LONG>(pixels.size() * 4), pixels.data());
    return pixels[static_cast<size_t>(y) * info.bmWidth + x];
  }
  // The point (50, 50) lies clear of the border that a grabbable window carries, so this works in
  // either state.
  int FrameOnBackBuffer() const { return TestPacerFile::FrameOfColour(BackBufferPixel(50, 50)); }
  // Takes the work area's left edge as 0 and divides in whole numbers, as the expected placement
  // does: a right edge of 1920 and a width of 200 give 959 - 100 = 859.
  LONG BottomCentreLeft(LONG width) const { return (workArea.right - 1) / 2 - width / 2; }
  // Where a window dropped at (x, y) has its centre, on the primary display.
  pacer_placement::PacerPlace DroppedAt(int x, int y) const {
    return {pacer_placement::PercentAt({workArea.left, workArea.right}, x, kFrameWidth),
            pacer_placement::PercentAt({workArea.top, workArea.bottom}, y, kFrameHeight),
            PrimaryDisplayName()};
  }

  TestPacerFile file{kFrameWidth, kFrameHeight, kFrames};
  CAnimation pacer;
  // Declared after the animation it plays, so the window is destroyed first and does not outlive
  // its frames.
  CAnimWnd window;
  RECT workArea = {};
  // A test that destroys the window sets this to 0, the code the window's end posts.
  int expectedQuitCode = kNoQuitCode;
};

TEST_F(AnimWndTest, CreatesAHiddenEmptyClickThroughTopmostToolWindow) {
  char name[64] = {};
  GetClassNameA(Handle(), name, sizeof name);
  EXPECT_STREQ(name, "HalcyraAnimWndCls");
  EXPECT_EQ(GetClassLongPtrA(Handle(), GCL_STYLE), CS_DBLCLKS);
  // Compares the wanted bits alone, as the system may set further style bits of its own.
  const LONG wanted = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_TOPMOST;
  EXPECT_EQ(GetWindowLongA(Handle(), GWL_EXSTYLE) & wanted, wanted);
  EXPECT_FALSE(IsWindowVisible(Handle()));
  // The window has no size until Play gives it the frame's.
  ExpectRect(WindowRect(Handle()), 0, 0, 0, 0);
}

TEST_F(AnimWndTest, HoldsTheMoveHotKeyCtrlAltShiftSUnderItsId) {
  const HWND other =
      CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  // Cleared so that an error left by an earlier call cannot pass for the one expected below.
  SetLastError(0);
  EXPECT_FALSE(RegisterHotKey(other, 1, MOD_ALT | MOD_CONTROL | MOD_SHIFT, 'S')) << "the pacer holds it";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_HOTKEY_ALREADY_REGISTERED));
  EXPECT_TRUE(RegisterHotKey(other, 2, MOD_ALT | MOD_CONTROL, 'S')) << "only that combination";
  UnregisterHotKey(other, 2);
  // Succeeds just if this window registered the combination under this id, which proves who held
  // it.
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
  // The second Create answers success without making another window; a second one would also be
  // refused the hot key.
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
  // Twelve breaths a minute, 60 % in: 2999 ms over the 4 intervals the
  // inhale shows of 5 frames, 1999 ms over the exhale's 2.
  EXPECT_EQ(window.Timing().InhaleFrameUs(), 749750);
  EXPECT_EQ(window.Timing().ExhaleFrameUs(), 999500);
}

TEST_F(AnimWndTest, PlayWithoutAnAnimationLeavesTheWindowStopped) {
  ASSERT_EQ(window.Play(&pacer), 1);
  // Play without an animation also ends what was playing: the window is hidden and its bitmap
  // dropped, so the old picture does not stay on screen.
  EXPECT_EQ(window.Play(nullptr), 11);
  EXPECT_FALSE(IsWindowVisible(Handle()));
  EXPECT_EQ(window.Bitmap(), nullptr);
}

TEST_F(AnimWndTest, StopHidesAndLetsGoButKeepsThePhase) {
  ASSERT_EQ(window.Play(&pacer), 1);
  window.Stop();
  EXPECT_FALSE(IsWindowVisible(Handle()));
  EXPECT_EQ(window.Bitmap(), nullptr);
  EXPECT_EQ(window.Timing().InhaleFrameUs(), 0);
  EXPECT_EQ(window.Timing().ExhaleFrameUs(), 0);
  // Stop clears the frame times but not the phase, so a caller can still ask where the breath was.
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
  // Play has already drawn frame 0. The inhale climbs to frame 4, where the hold begins; the
  // exhale shows 3 and 2, and frame 1 begins the second hold. The next tick draws frame 0 and
  // starts a new inhale.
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
class EnteredPhases : public CAnimWndListener {
 public:
  void OnPhaseChanged(PhaseState entered) override { entered_.push_back(entered); }
  std::vector<PhaseState> entered_;
};

TEST_F(AnimWndTest, ReportsEachPhaseItEntersOnceAndTheInhaleAtEveryPlay) {
  EnteredPhases recorder;
  window.SetListener(&recorder);
  ASSERT_EQ(window.Play(&pacer), 1);
  EXPECT_EQ(recorder.entered_, std::vector<PhaseState>{PhaseState::kInhale});
  // Nine ticks pass through a whole breath: the eighth enters the new inhale, and the ninth stays
  // in it and must report nothing.
  for (int i = 0; i < 9; ++i) Tick();
  using enum PhaseState;
  EXPECT_EQ(recorder.entered_,
            (std::vector<PhaseState>{kInhale, kHoldAfterInhale, kExhale, kHoldAfterExhale, kInhale}));
  // A restart in mid-inhale enters the inhale again; a stop reports nothing.
  window.Stop();
  ASSERT_EQ(window.Play(&pacer), 1);
  // Five entries from the first breath and one from the restart.
  EXPECT_EQ(recorder.entered_.size(), 6u);
  EXPECT_EQ(recorder.entered_.back(), kInhale);
  window.SetListener(nullptr);
  Tick();
  EXPECT_EQ(recorder.entered_.size(), 6u);
}

TEST_F(AnimWndTest, ARestartInTheExhaleReportsTheExhaleItGoesOnWithAndThenTheTurnIntoTheInhale) {
  EnteredPhases recorder;
  window.SetListener(&recorder);
  ASSERT_EQ(window.Play(&pacer), 1);
  for (int i = 0; i < 5; ++i) Tick();  // 1 2 3 4, then back to 3
  using enum PhaseState;
  ASSERT_EQ(recorder.entered_, (std::vector<PhaseState>{kInhale, kHoldAfterInhale, kExhale}));
  const int kept = pacer.FramePosition();
  window.Stop();
  ASSERT_EQ(window.Play(&pacer), 1);
  pacer.SetFramePosition(kept);
  EXPECT_EQ(recorder.entered_.back(), kExhale) << "the frames still run back";
  for (int i = 0; i < 3; ++i) Tick();  // 2 again, 1, then 0
  EXPECT_EQ(recorder.entered_,
            (std::vector<PhaseState>{kInhale, kHoldAfterInhale, kExhale, kExhale, kInhale}))
      << "the frame that turns them forward is the inhale's";
  window.SetListener(nullptr);
}

TEST_F(AnimWndTest, TheTimerTicksByItself) {
  window.SetRate(120.0f);  // 299 ms of each 500 ms breath in: 74.75 ms per frame
  window.SetPauses(0, 0);
  ASSERT_EQ(window.Play(&pacer), 1);
  // Timer messages arrive just while messages are dispatched, so the wait pumps them in slices of
  // 50 ms. The limit of five seconds makes a dead timer fail the test instead of hanging it.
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
  // The clock is replaced before Play, so the first deadline counts from 0 of the test's own time.
  window.SetClock(&TestClock);
  testClockUs = 0;
  ASSERT_EQ(window.Play(&pacer), 1);
  EXPECT_EQ(window.TimerIntervalMs(), 750u);
  // Deadlines add up from the start of play and not from the arrivals. The first tick is due at
  // 749750 us and the second at 1499500, so arriving at 757000 leaves 742.5 ms, set as 743. The
  // lateness is thus made up in one interval and does not pile up.
  struct Expected {
    int64_t arrivalUs;
    PhaseState phase;
    uint32_t timerMs;
  };
  // 749.75 ms per inhale frame, 999.5 per exhale frame, 250 ms holds.
  const std::vector<Expected> ticks = {
      {757000, PhaseState::kInhale, 743},            // 7.25 ms late, rounded up
      {1515125, PhaseState::kInhale, 735},           // 15.625 ms late
      {2249250, PhaseState::kInhale, 750},           // on time, 749.75 rounded up
      {3002000, PhaseState::kHoldAfterInhale, 247},  // the hold, 3 ms late
      {3259000, PhaseState::kExhale, 990},           // 10 ms late
      {4248500, PhaseState::kExhale, 1000},          // on time, 999.5 rounded up
      {5253000, PhaseState::kHoldAfterExhale, 245},  // 5 ms late
      {10498000, PhaseState::kInhale, 750},          // 5 s late: a new deadline
      {11248750, PhaseState::kInhale, 749},          // and kept from there
  };
  // The eighth tick comes 5 s late and starts again from its own arrival: 10498000 + 749750 =
  // 11247750. The ninth is 1 ms behind that and gets 748.75 ms, rounded up to 749. Keeping the old
  // deadline would make the pacer race to catch up.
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
  // Taken after frame 3 on the way down, so frame 2 is the next one due.
  const int kept = pacer.FramePosition();
  window.Stop();
  ASSERT_EQ(window.Play(&pacer), 1);
  pacer.SetFramePosition(kept);
  // Play itself drew the frame that was due, which moved the position on; writing the kept
  // position back makes the first tick below draw frame 2 again.
  EXPECT_EQ(FrameOnBackBuffer(), 2);
  // The frames still walk down to 0 before they climb, but Play has started a new inhale, so the
  // phase is the inhale throughout and the hold comes with frame 4.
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
  // Here change names the case in a failure message, apply makes the change between two ticks of
  // one frame, and drawsTheFrame tells whether the second tick must draw.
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
    // Painting over the back buffer makes a redraw visible: the mark survives at the sampled point
    // if the tick skipped drawing.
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
  // The second press destroys the window, which also posts the quit message with code 0.
  PressHotKey();
  EXPECT_EQ(Handle(), nullptr);
  EXPECT_EQ(CountPacerWindows(), 0);
  // Destroy finds no window any more and answers 10, not the 1 of a successful end.
  EXPECT_EQ(window.Destroy(), 10);
  expectedQuitCode = 0;
}

TEST_F(AnimWndTest, AGrabbableWindowCarriesATwoPixelBorderAroundTheWholeWindow) {
  ASSERT_EQ(window.Play(&pacer), 1);
  PressHotKey();
  Tick();
  // Play drew frame 0 and the tick frame 1. The outermost line of the border is some colour other
  // than white and the line inside it is white, so the picture begins at (2, 2).
  const uint32_t picture = TestPacerFile::FrameColour(1);
  for (const POINT outer :
       {POINT{0, 0}, POINT{kFrameWidth - 1, kFrameHeight - 1}, POINT{kFrameWidth / 2, 0}}) {
    EXPECT_NE(BackBufferPixel(outer.x, outer.y), picture) << outer.x << "," << outer.y;
    // Masks off the alpha byte, so that just the colour is compared.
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
  // Turns 200 x 120 into 400 x 60 without waiting for a tick. The window and its bitmap must
  // change together, as the size of both is checked.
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
  // Both factors are out of range and are pulled to the nearer limit, so 200 x 120 becomes 20 x
  // 600.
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
  // The tick places the window anew from its stored percentages, so landing on 300 and 400 again
  // shows that turning pixels into percentages and back loses none.
  Tick();
  ExpectRect(WindowRect(Handle()), 300, 400, kFrameWidth, kFrameHeight);
  int width = 0;
  EXPECT_EQ(window.PlaceX(nullptr, &width), 300);
  EXPECT_EQ(width, kFrameWidth);
}

TEST_F(AnimWndTest, AMoveOfAnotherSizeKeepsItsCentreAndTheFrameSize) {
  ASSERT_EQ(window.Play(&pacer), 1);
  // A 10 x 10 window at (300, 400) has its centre at (305, 405). The 200 x 120 frame is put around
  // that point, which gives (205, 345).
  SetWindowPos(Handle(), nullptr, 300, 400, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
  ExpectRect(WindowRect(Handle()), 305 - kFrameWidth / 2, 405 - kFrameHeight / 2, kFrameWidth, kFrameHeight);
}

TEST_F(AnimWndTest, AMoveThatKeepsTheSizeLandsWhereItWasSentWhateverSizeCameWithIt) {
  ASSERT_EQ(window.Play(&pacer), 1);
  // As another program moves a window: the size left 0, SWP_NOSIZE set.
  SetWindowPos(Handle(), nullptr, 300, 400, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  // Taking the centre from the zero size would have put the window at (200, 340).
  ExpectRect(WindowRect(Handle()), 300, 400, kFrameWidth, kFrameHeight);
  Tick();
  ExpectRect(WindowRect(Handle()), 300, 400, kFrameWidth, kFrameHeight);
}

TEST_F(AnimWndTest, ADropPartlyOutsideLandsOnTheNearerEdgeOfTheWorkArea) {
  ASSERT_EQ(window.Play(&pacer), 1);
  // The left edge is 50 pixels outside and 100 of the 120 rows lie below the work area. The two
  // directions are corrected independently.
  SetWindowPos(Handle(), nullptr, -50, workArea.bottom - 20, kFrameWidth, kFrameHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  ExpectRect(WindowRect(Handle()), workArea.left, workArea.bottom - kFrameHeight, kFrameWidth, kFrameHeight);
}

TEST_F(AnimWndTest, AResizeThatDoesNotMoveLeavesThePercentagesAlone) {
  ASSERT_EQ(window.Play(&pacer), 1);
  SetWindowPos(Handle(), nullptr, 0, 0, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  // The tick brings back the frame's size at the old place; had the resize counted as a move, the
  // stored percentages would now describe the small window's centre.
  Tick();
  ExpectRect(WindowRect(Handle()), BottomCentreLeft(kFrameWidth), workArea.bottom - kFrameHeight, kFrameWidth,
             kFrameHeight);
}

TEST_F(AnimWndTest, PercentagesBeyondTheWorkAreaPlaceItFlushWithTheEdge) {
  // The percentages are out of range on both sides: 150 ends at the right edge and -10 at the top.
  window.SetPositionPercent(150.0f, -10.0f);
  ASSERT_EQ(window.Play(&pacer), 1);
  ExpectRect(WindowRect(Handle()), workArea.right - kFrameWidth, workArea.top, kFrameWidth, kFrameHeight);
}

TEST_F(AnimWndTest, AShrinkingWorkAreaMovesTheWindowInsideAtTheNextTick) {
  ASSERT_EQ(window.Play(&pacer), 1);
  // Changed silently, so the next tick has to notice. The area is 1480 wide, and half of 1479 in
  // whole numbers puts the centre 739 pixels from its left edge at 120.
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
  // A fixed area makes the percentages of the drop below the same on any display.
  const ScopedWorkArea known({0, 0, 1000, 800});
  struct Case {
    const char* change;
    // Sets the narrow work area and tells of it.
    std::function<void()> narrow;
    bool follows;
  };
  const RECT narrow = {100, 0, 300, 500};
  // Keeps the narrow area in force from a case's change until the reset. Declared after the known
  // area, so it is undone first even if the test stops early.
  std::unique_ptr<ScopedWorkArea> changed;
  const auto silently = [&] { changed = std::make_unique<ScopedWorkArea>(narrow); };
  const std::vector<Case> cases = {
      {"an announced work area",
       [&] { changed = std::make_unique<ScopedWorkArea>(narrow, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE); },
       true},
      {"the display",
       [&] {
         silently();
         // The display size in the message is made up; the expected place follows from the work
         // area alone.
         SendMessageA(Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 600));
       },
       true},
      {"the DPI",
       [&] {
         silently();
         // The rectangle the system suggests must not be taken over: the pacer keeps its own size
         // and percentages.
         RECT suggested = {700, 600, 1000, 780};
         SendMessageA(Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
       },
       true},
      {"another setting",
       [&] {
         // The work area has changed here as well, but the message is about another setting, so
         // the window has to stay until its next tick.
         silently();
         SendMessageA(Handle(), WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, 0);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Set again for each case, as the drag in the case before stored a new place.
    window.SetPositionPercent(50.0f, 100.0f);
    ASSERT_EQ(window.Play(&pacer), 1);
    Tick();
    Tick();
    PressHotKey();
    DragTo(300, 400);  // the centre at 40.05 % and 57.56 %
    // The position and interval are kept to show that replacing the window neither advances the
    // animation nor restarts its timer.
    const int framePosition = pacer.FramePosition();
    const uint32_t timerMs = window.TimerIntervalMs();
    // About 40 % of a 200-wide area puts the centre near 180 and the left edge near 80. That is
    // outside the area's left edge of 100, so the window is moved to 100.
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
    // With the known area back the window returns to (300, 400) exactly, so being pushed to the
    // edge did not overwrite the stored percentages.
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
    // The timer message is taken from the queue without being dispatched, so asking whether the
    // timer runs does not advance the pacer.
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
  // Play during a pause shows the window but leaves the timer stopped; Resume is what starts it.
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
  testClockUs = 757000;
  Tick();
  ASSERT_EQ(window.TimerIntervalMs(), 743u);
  window.Pause();
  testClockUs = 60000000;  // a minute locked
  // The old deadline has long passed, so the resume counts a new one from now: 60000000 + 749750 =
  // 60749750.
  window.Resume();
  EXPECT_EQ(window.TimerIntervalMs(), 750u) << "the phase's whole interval";
  EXPECT_EQ(FrameOnBackBuffer(), 1);
  // 7.25 ms past the new deadline, the same lateness as in the first tick, so the same 743 is
  // expected.
  testClockUs += 757000;
  Tick();
  EXPECT_EQ(FrameOnBackBuffer(), 2);
  EXPECT_EQ(window.Phase(), PhaseState::kInhale);
  EXPECT_EQ(window.TimerIntervalMs(), 743u) << "kept on time from the resume";
}

TEST_F(AnimWndTest, TheListenerHearsWhereADraggedWindowWasDroppedAndOfNoOtherMove) {
  RecordingListener listener;
  window.SetListener(&listener);
  ASSERT_EQ(window.Play(&pacer), 1);
  PressHotKey();
  DragTo(300, 400);
  ASSERT_EQ(listener.drops.size(), 1u);
  EXPECT_EQ(listener.drops[0], DroppedAt(300, 400));
  EXPECT_FALSE(listener.drops[0].display.empty());
  // After the drop the window is click-through again, so the same DragTo now counts as another
  // program's move. None of these may add a second drop.
  const struct {
    const char* move;
    std::function<void()> make;
  } ownMoves[] = {
      {"a tick", [this] { Tick(); }},
      {"a move by another program", [this] { DragTo(500, 300); }},
      {"a change of scale", [this] { window.ApplyScale(1.5f, 1.5f); }},
      {"a change of display",
       [this] { SendMessageA(Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 600)); }},
      {"a restart", [this] { ASSERT_EQ(window.Play(&pacer), 1); }},
      {"a present's own move, as the platform may announce it",
       [this] {
         // Grabbable again, but the announced rectangle is the one the window already has. A move
         // message without a change of place must not be taken for a drop.
         PressHotKey();
         const RECT now = WindowRect(Handle());
         WINDOWPOS move = {Handle(),
                           nullptr,
                           now.left,
                           now.top,
                           now.right - now.left,
                           now.bottom - now.top,
                           SWP_NOZORDER | SWP_NOACTIVATE};
         SendMessageA(Handle(), WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&move));
         SendMessageA(Handle(), WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&move));
       }},
  };
  for (const auto& own : ownMoves) {
    own.make();
    EXPECT_EQ(listener.drops.size(), 1u) << own.move;
  }
}

TEST_F(AnimWndTest, ADragOfThePlatformsMoveLoopIsToldOnceWhenTheButtonIsLetGo) {
  RecordingListener listener;
  window.SetListener(&listener);
  ASSERT_EQ(window.Play(&pacer), 1);
  PressHotKey();
  // Pressed and let go without a move: nothing moved, and it stays grabbable.
  SendMessageA(Handle(), WM_ENTERSIZEMOVE, 0, 0);
  SendMessageA(Handle(), WM_EXITSIZEMOVE, 0, 0);
  EXPECT_TRUE(listener.drops.empty());
  EXPECT_FALSE(IsClickThrough());
  SendMessageA(Handle(), WM_ENTERSIZEMOVE, 0, 0);
  DragTo(300, 400);
  DragTo(320, 410);  // click-through since the first step, still carried
  EXPECT_TRUE(listener.drops.empty()) << "the button is still down";
  // The end of the move loop is what reports the drop, once and with the last place, not the first
  // step at (300, 400).
  SendMessageA(Handle(), WM_EXITSIZEMOVE, 0, 0);
  ASSERT_EQ(listener.drops.size(), 1u);
  EXPECT_EQ(listener.drops[0], DroppedAt(320, 410));
}

TEST_F(AnimWndTest, ADisplayThatIsNotAttachedPlacesItOnThePrimaryOneAtTheSamePercentages) {
  RecordingListener listener;
  window.SetListener(&listener);
  window.SetPositionPercent(20.0f, 30.0f);
  ASSERT_EQ(window.Play(&pacer), 1);
  // The place found with no display named serves as the measure for the two checks with the absent
  // display.
  const RECT onPrimary = WindowRect(Handle());
  window.Stop();
  window.SetDisplay(R"(\\.\DISPLAY9)");
  ASSERT_EQ(window.Play(&pacer), 1);
  ExpectRect(WindowRect(Handle()), onPrimary.left, onPrimary.top, kFrameWidth, kFrameHeight);
  // A display change looks the display up again and must fall back to the primary one in the same
  // way as Play did.
  SendMessageA(Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 600));
  ExpectRect(WindowRect(Handle()), onPrimary.left, onPrimary.top, kFrameWidth, kFrameHeight);
  // Dropped there, it is on the primary display.
  PressHotKey();
  DragTo(300, 400);
  ASSERT_EQ(listener.drops.size(), 1u);
  // The drop replaces the absent display's name with that of the display the window is really on.
  EXPECT_EQ(listener.drops[0].display, PrimaryDisplayName());
}

TEST_F(AnimWndTest, TheListenerHearsOfTheEndByTheHotKey) {
  RecordingListener listener;
  window.SetListener(&listener);
  ASSERT_EQ(window.Play(&pacer), 1);
  PressHotKey();
  // The first press just makes the window grabbable, so nothing has ended yet.
  EXPECT_EQ(listener.destroyed, 0);
  PressHotKey();
  EXPECT_EQ(listener.destroyed, 1);
  EXPECT_EQ(Handle(), nullptr);
  expectedQuitCode = 0;
}

TEST_F(AnimWndTest, EveryPointIsTheCaption) {
  ASSERT_EQ(window.Play(&pacer), 1);
  const RECT rect = WindowRect(Handle());
  // Answering HTCAPTION makes the system treat a press at that point as one on a title bar and
  // start its own move loop, so a window without a caption can be dragged. The coordinates are
  // screen coordinates.
  EXPECT_EQ(SendMessageA(Handle(), WM_NCHITTEST, 0, MAKELPARAM(rect.left + 1, rect.top + 1)), HTCAPTION);
  EXPECT_EQ(SendMessageA(Handle(), WM_NCHITTEST, 0, MAKELPARAM(rect.left + 100, rect.top + 60)), HTCAPTION);
}

TEST_F(AnimWndTest, DestroyEndsTheProgramAndAWindowlessPacerAnswersTen) {
  EXPECT_EQ(window.Destroy(), 1);
  EXPECT_EQ(Handle(), nullptr);
  EXPECT_EQ(window.Destroy(), 10);
  expectedQuitCode = 0;
  // An object without a window from the start gets the same answer as one whose window is gone.
  CAnimWnd neverCreated;
  EXPECT_EQ(neverCreated.Destroy(), 10);
}

// Whether the pacer's own tick came within longer than any interval of the
// test's breaths; the fade's ticks are taken away unanswered, as the tests
// drive the fade themselves.
bool PhaseTickCame(HWND window) {
  Sleep(150);
  bool came = false;
  MSG tick = {};
  // Empties the queue of timer messages, so a tick left from before cannot count in the next call;
  // the window's two timers are told apart by wParam.
  while (PeekMessageA(&tick, window, WM_TIMER, WM_TIMER, PM_REMOVE) != FALSE)
    if (tick.wParam == kPhaseTimerId) came = true;
  return came;
}

class UserPauseTest : public AnimWndTest {
 protected:
  void SetUp() override {
    // Stops here if the base fixture failed, so no later step runs on a window that was not
    // created.
    ASSERT_NO_FATAL_FAILURE(AnimWndTest::SetUp());
    window.SetRate(120.0f);  // 59 ms per frame
    window.SetPauses(0, 0);
  }
  void FadeTick() { SendMessageA(Handle(), WM_TIMER, kFadeTimerId, 0); }
  // Fade ticks until the window's visibility is wanted, at most limit.
  int FadeTicksUntilVisible(bool visible, int limit = 30) {
    int ticks = 0;
    // The limit ends the loop if the visibility does not change; the limit itself is then returned
    // and fails a comparison with a smaller count.
    while (IsWindowVisible(Handle()) != (visible ? TRUE : FALSE) && ticks < limit) {
      FadeTick();
      ++ticks;
    }
    return ticks;
  }
};

TEST_F(UserPauseTest, FadesOutInFifteenPresentsHidesAndResumesFromTheFrameAndPhaseOnAFreshDeadline) {
  window.SetClock(&TestClock);
  // Back to the slow rate, so the intervals are the 749.75 ms that the deadlines below are worked
  // out from.
  window.SetRate(12.0f);
  testClockUs = 0;
  ASSERT_EQ(window.Play(&pacer), 1);
  // 6 ms late: the next tick is due 744 ms on.
  testClockUs = 756000;
  Tick();
  ASSERT_EQ(FrameOnBackBuffer(), 1);
  window.PauseByUser();
  EXPECT_TRUE(window.IsPausedByUser());
  EXPECT_FALSE(PhaseTickCame(Handle()));
  EXPECT_EQ(FadeTicksUntilVisible(false), 15) << "half a second of fade, then hidden";
  FadeTick();
  EXPECT_FALSE(IsWindowVisible(Handle())) << "the fade ended";
  Tick();  // one queued before the pause
  // Frames 0 and 1 have been drawn, so the position is 2; the queued tick must not move it while
  // the pause holds.
  EXPECT_EQ(pacer.FramePosition(), 2);

  testClockUs = 60000000;
  window.ResumeByUser();
  EXPECT_TRUE(IsWindowVisible(Handle())) << "shown at once, fading in";
  EXPECT_FALSE(PhaseTickCame(Handle())) << "the fade in comes first";
  // Fading in takes eight steps. After seven the interval is still the one set before the pause;
  // the eighth starts the phase timer with a whole interval.
  for (int step = 0; step < 7; ++step) FadeTick();
  EXPECT_EQ(window.TimerIntervalMs(), 744u) << "still fading in";
  FadeTick();
  EXPECT_TRUE(IsWindowVisible(Handle()));
  EXPECT_EQ(FrameOnBackBuffer(), 1);
  EXPECT_EQ(window.TimerIntervalMs(), 750u) << "the phase's whole interval from the resume";
  testClockUs += 756000;
  Tick();
  EXPECT_EQ(FrameOnBackBuffer(), 2);
  EXPECT_EQ(window.Phase(), PhaseState::kInhale);
}

TEST_F(UserPauseTest, HoldsThroughPlaysAppearanceChangesAndTheDesktopsPauseAndResume) {
  ASSERT_EQ(window.Play(&pacer), 1);
  window.PauseByUser();
  // Fades out completely first, so a window that is visible later was brought back by one of the
  // events.
  ASSERT_EQ(FadeTicksUntilVisible(false), 15);
  const std::pair<const char*, std::function<void()>> events[] = {
      {"a restart", [&] { ASSERT_EQ(window.Play(&pacer), 1); }},
      {"a new pacer",
       [&] {
         window.Stop();
         ASSERT_EQ(window.Play(&pacer), 1);
       }},
      {"a change of scale", [&] { window.ApplyScale(1.5f, 1.5f); }},
      {"a lock and unlock",
       [&] {
         window.Pause();
         window.Resume();
       }},
  };
  for (const auto& [event, happen] : events) {
    SCOPED_TRACE(event);
    happen();
    // The user's pause outlasts all four events; in the last, the desktop's Resume lifts just its
    // own pause.
    EXPECT_FALSE(IsWindowVisible(Handle()));
    EXPECT_FALSE(PhaseTickCame(Handle()));
    EXPECT_TRUE(window.IsPausedByUser());
  }
  // Resumed while locked: shown at once, and ticking once unlocked.
  window.Pause();
  // The two pauses are independent: lifting the user's one shows the window without a fade, but
  // the timer waits until the desktop's is lifted too.
  window.ResumeByUser();
  EXPECT_TRUE(IsWindowVisible(Handle()));
  EXPECT_FALSE(PhaseTickCame(Handle()));
  window.Resume();
  EXPECT_TRUE(PhaseTickCame(Handle()));
}

TEST_F(UserPauseTest, AResumeHalfWayThroughTheFadeOutFadesBackInAndAPauseUnseenHidesAtOnce) {
  ASSERT_EQ(window.Play(&pacer), 1);
  window.PauseByUser();
  // Five of the fifteen steps of the fade out, so the window is still partly visible.
  for (int step = 0; step < 5; ++step) FadeTick();
  window.ResumeByUser();
  int fadeTicks = 0;
  // Counts the fade steps needed before the phase timer starts. A fade in from nothing takes
  // eight, so a smaller count shows that it began at the opacity already reached.
  while (!PhaseTickCame(Handle()) && fadeTicks < 8) {
    FadeTick();
    ++fadeTicks;
  }
  EXPECT_LT(fadeTicks, 8) << "from where the fade got to";
  EXPECT_TRUE(IsWindowVisible(Handle()));
  window.Pause();
  window.PauseByUser();
  EXPECT_FALSE(IsWindowVisible(Handle())) << "nobody sees a fade while the desktop is out of sight";
}

// Notes each phase the window enters, and pauses at the one it is told to.
class PhaseRecorder : public CAnimWndListener {
 public:
  explicit PhaseRecorder(CAnimWnd& window) : window_(window) {}
  void OnPhaseChanged(PhaseState entered) override {
    entered_.push_back(entered);
    // Pauses from inside the tick that reports the phase, before that tick has returned.
    if (entered == pauseAt) window_.PauseByUser();
  }
  std::vector<PhaseState> entered_;
  std::optional<PhaseState> pauseAt;

 private:
  CAnimWnd& window_;
};

TEST_F(UserPauseTest, TellsTheListenerEachPhaseATickEntersAndLetsItPauseThere) {
  PhaseRecorder recorder(window);
  window.SetListener(&recorder);
  ASSERT_EQ(window.Play(&pacer), 1);
  // The limit of 30 ticks ends the loop if phases stop being reported; a breath needs eight.
  for (int tick = 0; tick < 30 && recorder.entered_.size() < 5; ++tick) Tick();
  EXPECT_EQ(recorder.entered_,
            (std::vector<PhaseState>{PhaseState::kInhale, PhaseState::kHoldAfterInhale, PhaseState::kExhale,
                                     PhaseState::kHoldAfterExhale, PhaseState::kInhale}))
      << "Play's own start of the inhale first, then each phase a tick enters";
  recorder.pauseAt = PhaseState::kHoldAfterInhale;
  for (int tick = 0; tick < 30 && !window.IsPausedByUser(); ++tick) Tick();
  ASSERT_TRUE(window.IsPausedByUser());
  // The tick that called the listener must not set the phase timer again after the listener has
  // paused the window.
  EXPECT_FALSE(PhaseTickCame(Handle())) << "the pause has the last word over the timer";
  window.SetListener(nullptr);
}

}  // namespace
