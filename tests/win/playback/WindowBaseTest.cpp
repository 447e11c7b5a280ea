/*
 * Checks how a CWindowBase object and its window are tied together and parted, for plain and MDI
 * windows. A test passes the object's address as the creation parameter; from WM_NCCREATE on, the
 * window carries it in GWLP_USERDATA and messages go to the object, which logs them before the
 * base class handles them. The suite registers the window class first, since creation by class
 * name fails without it.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "TestWindows.h"
#include "WindowBase.h"

namespace {

constexpr char kClassName[] = "HalcyraWindowBaseTestCls";
// DefWindowProc returns 0 for this application-defined message, so a reply of 42 proves that the
// override ran.
constexpr UINT kProbeMessage = WM_APP + 1;

// Records, into a log the test owns, what reached its WindowProc and what its
// handle was when WM_NCCREATE arrived.
class RecordingWindow : public CWindowBase {
 public:
  explicit RecordingWindow(std::vector<UINT>& log) : log_(log) {}

  static void RegisterClassOnce() {
    RegisterWindowClass(GetModuleHandleA(nullptr), kClassName, &StaticWindowProc);
  }

  HWND handleAtNcCreate = nullptr;

 protected:
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    log_.push_back(message);
    // Read before the base WindowProc is called, so the handle must already be set by the time the
    // message is dispatched here.
    if (message == WM_NCCREATE) handleAtNcCreate = Handle();
    if (message == kProbeMessage) return 42;
    return CWindowBase::WindowProc(window, message, wParam, lParam);
  }

 private:
  std::vector<UINT>& log_;
};

HWND CreateTopLevel(void* creationParameter) {
  return CreateWindowExA(0, kClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                         GetModuleHandleA(nullptr), creationParameter);
}

bool Logged(const std::vector<UINT>& log, UINT message) {
  return std::find(log.begin(), log.end(), message) != log.end();
}

class WindowBaseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RecordingWindow::RegisterClassOnce(); }
  // Lives in the fixture, so each test starts with an empty log that outlasts the object writing
  // to it.
  std::vector<UINT> log;
};

TEST_F(WindowBaseTest, BindsAtNcCreateAndRoutesEveryMessageToTheObject) {
  RecordingWindow object(log);
  const HWND window = CreateTopLevel(&object);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(object.handleAtNcCreate, window);
  EXPECT_EQ(object.Handle(), window);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&object));
  EXPECT_EQ(log.front(), static_cast<UINT>(WM_NCCREATE)) << "nothing reaches the object before it is bound";
  EXPECT_EQ(SendMessageA(window, kProbeMessage, 0, 0), 42);
}

TEST_F(WindowBaseTest, LetsGoOfTheWindowOnceItHasSeenWmDestroy) {
  RecordingWindow object(log);
  const HWND window = CreateTopLevel(&object);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(object.Destroy(), 1);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(object.Handle(), nullptr);
  EXPECT_TRUE(Logged(log, WM_DESTROY));
  // Windows sends WM_NCDESTROY after WM_DESTROY, when the object is already unbound.
  EXPECT_FALSE(Logged(log, WM_NCDESTROY));
  // With no window left, Destroy reports 10 instead of 1.
  EXPECT_EQ(object.Destroy(), 10);
}

TEST_F(WindowBaseTest, WithoutAnObjectTheWindowRunsOnTheDefaultProcedure) {
  const HWND window = CreateTopLevel(nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), 0);
  EXPECT_EQ(SendMessageA(window, kProbeMessage, 0, 0), 0);
  DestroyWindow(window);
}

TEST_F(WindowBaseTest, AnObjectGoingAwayTakesItsWindowWithoutCallingBack) {
  HWND window = nullptr;
  {
    RecordingWindow object(log);
    window = CreateTopLevel(&object);
    ASSERT_NE(window, nullptr);
  }
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(Logged(log, WM_DESTROY));
}

TEST_F(WindowBaseTest, AnMdiChildFindsItsObjectInTheMdiCreationRecord) {
  const HWND frame = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
  CLIENTCREATESTRUCT clientCreation = {};
  const HWND client = CreateWindowExA(0, "MDICLIENT", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 300, frame,
                                      nullptr, GetModuleHandleA(nullptr), &clientCreation);
  ASSERT_NE(client, nullptr);
  RecordingWindow object(log);
  // For an MDI child, lpCreateParams points to an MDICREATESTRUCT, and the object's address is in
  // its lParam, one step further than for a top-level window.
  const HWND child = CreateMDIWindowA(kClassName, "", 0, 0, 0, 100, 100, client, GetModuleHandleA(nullptr),
                                      reinterpret_cast<LPARAM>(&object));
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(object.Handle(), child);
  EXPECT_EQ(SendMessageA(child, kProbeMessage, 0, 0), 42);
  // Takes the client and child with it while the object is still alive to receive their last
  // messages.
  DestroyWindow(frame);
}

}  // namespace
