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

// A window of the class that no object made.
HWND MakeTopLevel() {
  return CreateWindowExA(0, kClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

// Records, into a log the test owns, what reached its WindowProc and what its
// handle was when WM_NCCREATE arrived.
class RecordingWindow : public CWindowBase {
 public:
  explicit RecordingWindow(std::vector<UINT>& log) : log_(log) {}

  static void RegisterClassOnce() {
    RegisterWindowClass(GetModuleHandleA(nullptr), kClassName, &StaticWindowProc);
  }

  HWND handleAtNcCreate = nullptr;

  // A top-level window made for this object, as CAnimWnd makes its own.
  HWND CreateTopLevel() {
    const CCreation creation(*this);
    return MakeTopLevel();
  }
  HWND CreateMdiChild(HWND client) {
    const CCreation creation(*this);
    return CreateMDIWindowA(kClassName, "", 0, 0, 0, 100, 100, client, GetModuleHandleA(nullptr), 0);
  }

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
  const HWND window = object.CreateTopLevel();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(object.handleAtNcCreate, window);
  EXPECT_EQ(object.Handle(), window);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&object));
  EXPECT_EQ(log.front(), static_cast<UINT>(WM_NCCREATE)) << "nothing reaches the object before it is bound";
  EXPECT_EQ(SendMessageA(window, kProbeMessage, 0, 0), 42);
}

TEST_F(WindowBaseTest, LetsGoOfTheWindowOnceItHasSeenWmDestroy) {
  RecordingWindow object(log);
  const HWND window = object.CreateTopLevel();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(object.Destroy(), 1);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(object.Handle(), nullptr);
  EXPECT_TRUE(Logged(log, WM_DESTROY));
  EXPECT_FALSE(Logged(log, WM_NCDESTROY));
  EXPECT_EQ(object.Destroy(), 10);
}

TEST_F(WindowBaseTest, WithoutAnObjectTheWindowRunsOnTheDefaultProcedure) {
  const HWND window = MakeTopLevel();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), 0);
  EXPECT_EQ(SendMessageA(window, kProbeMessage, 0, 0), 0);
  DestroyWindow(window);
}

TEST_F(WindowBaseTest, AnObjectGoingAwayTakesItsWindowWithoutCallingBack) {
  HWND window = nullptr;
  {
    RecordingWindow object(log);
    window = object.CreateTopLevel();
    ASSERT_NE(window, nullptr);
  }
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(Logged(log, WM_DESTROY));
}

TEST_F(WindowBaseTest, AnMdiChildIsBoundToTheObjectThatMadeIt) {
  const HWND frame = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
  CLIENTCREATESTRUCT clientCreation = {};
  const HWND client = CreateWindowExA(0, "MDICLIENT", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 300, frame,
                                      nullptr, GetModuleHandleA(nullptr), &clientCreation);
  ASSERT_NE(client, nullptr);
  RecordingWindow object(log);
  const HWND child = object.CreateMdiChild(client);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(object.Handle(), child);
  EXPECT_EQ(SendMessageA(child, kProbeMessage, 0, 0), 42);
  DestroyWindow(frame);
}

// A creation message sent later, as any program can send one, with a record
// naming another object: a live one, so that taking it shows as a wrong
// binding rather than a crash.
LRESULT SendCreationNaming(HWND window, RecordingWindow& impostor, DWORD extendedStyle) {
  MDICREATESTRUCTA mdi = {};
  mdi.lParam = reinterpret_cast<LPARAM>(&impostor);
  CREATESTRUCTA record = {};
  record.dwExStyle = extendedStyle;
  record.lpCreateParams = (extendedStyle & WS_EX_MDICHILD) != 0 ? static_cast<void*>(&mdi) : &impostor;
  record.lpszClass = kClassName;
  return SendMessageA(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&record));
}

TEST_F(WindowBaseTest, ACreationMessageFromElsewhereNeverBindsTheObjectItsRecordNames) {
  std::vector<UINT> impostorLog;
  RecordingWindow impostor(impostorLog);
  RecordingWindow object(log);
  const HWND bound = object.CreateTopLevel();
  ASSERT_NE(bound, nullptr);
  const HWND unbound = MakeTopLevel();
  ASSERT_NE(unbound, nullptr);
  for (const DWORD extendedStyle : {DWORD{0}, DWORD{WS_EX_MDICHILD}}) {
    SendCreationNaming(bound, impostor, extendedStyle);
    SendCreationNaming(unbound, impostor, extendedStyle);
  }
  EXPECT_EQ(GetWindowLongPtrA(bound, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&object));
  EXPECT_EQ(object.Handle(), bound);
  EXPECT_EQ(SendMessageA(bound, kProbeMessage, 0, 0), 42);
  EXPECT_EQ(GetWindowLongPtrA(unbound, GWLP_USERDATA), 0);
  EXPECT_EQ(SendMessageA(unbound, kProbeMessage, 0, 0), 0);
  EXPECT_EQ(impostor.Handle(), nullptr);
  EXPECT_TRUE(impostorLog.empty());
  DestroyWindow(unbound);
}

}  // namespace
