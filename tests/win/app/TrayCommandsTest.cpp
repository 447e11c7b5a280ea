#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "CommandIds.h"
#include "DesktopSight.h"
#include "FrameWnd.h"
#include "HalcyraApp.h"
#include "MainFrame.h"
#include "MenuOutline.h"
#include "ProgramFolder.h"
#include "RecordingApp.h"
#include "Scoped.h"
#include "SystemSends.h"
#include "TestWindows.h"
#include "TrayIcon.h"
#include "TrayIconProbe.h"
#include "TrayResourceIds.h"
#include "WaitUntil.h"

namespace {

// PM_NOREMOVE leaves the message in the queue, so a test can ask this and still have the message
// delivered by a later dispatch.
bool MessageIsWaitingFor(HWND window) {
  MSG message{};
  return PeekMessageA(&message, window, 0, 0, PM_NOREMOVE) != FALSE;
}

// "#32768" is the window class the system gives to pop-up menus. A menu window that exists but is
// hidden counts as no menu, so null means that none was found showing.
HWND VisiblePopupMenu() {
  const HWND menu = FindWindowA("#32768", nullptr);
  return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

// The directory of an icon resource (RT_GROUP_ICON): a header of three words,
// then one entry per image.
#pragma pack(push, 2)
struct IconGroupEntry {
  // The two-byte packing makes an entry 14 bytes: four single bytes, two words, a DWORD at offset
  // 8 and the id at offset 12. With default alignment the size would round up to 16, and
  // entries[1] would be read two bytes too late.
  BYTE width;
  BYTE height;
  BYTE colourCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytesInResource;
  // The number of the RT_ICON resource that holds this image's pixels; the directory itself holds
  // none.
  WORD id;
};
#pragma pack(pop)

// The small icon at 100 %, 125 %, 150 %, 200 %, 250 % and 300 % scaling, each
// drawn at its size.
TEST(TrayIconTest, IconHoldsAnImageForEachScalingOfAtLeast256Colours) {
  const HMODULE module = GetModuleHandleA(nullptr);
  const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(IDI_HALCYRA), RT_GROUP_ICON);
  ASSERT_NE(found, nullptr);
  const auto* words = static_cast<const WORD*>(LockResource(LoadResource(module, found)));
  ASSERT_NE(words, nullptr);
  const auto* entries = reinterpret_cast<const IconGroupEntry*>(words + 3);
  const std::vector<int> sides = {16, 20, 24, 32, 40, 48};
  ASSERT_EQ(words[2], sides.size()) << "images in the icon";
  for (std::size_t index = 0; index < sides.size(); ++index) {
    const int side = sides[index];
    const IconGroupEntry& entry = entries[index];
    EXPECT_EQ(entry.width, side);
    EXPECT_EQ(entry.height, side);
    EXPECT_GE(entry.bitCount, 8) << side;
    const fw::ScopedIcon image(static_cast<HICON>(
        LoadImageA(module, MAKEINTRESOURCEA(IDI_HALCYRA), IMAGE_ICON, side, side, LR_DEFAULTCOLOR)));
    EXPECT_NE(image.Get(), nullptr) << side;
  }
}

// An item that is greyed, checked or the default is "(not plain)".
std::string NotPlain(UINT state) {
  // MFS_DISABLED covers both the greyed and the disabled bit, so either one marks the item, as
  // does a check mark or being the default. A plain item gives an empty text, which is why the
  // expected outlines carry no suffix.
  return (state & (MFS_DISABLED | MFS_CHECKED | MFS_DEFAULT)) == 0 ? "" : " (not plain)";
}

TEST(TrayMenuTest, MenuHoldsOnePopUpWithTheItemsInOrder) {
  // Ties the constants the program handles to the numbers written out below. A constant that
  // changes without the menu stops the build here, while a menu that changes without the constants
  // fails the comparison at run time.
  static_assert(command::kSendToFriend == 32779 && command::kChangeShape == 32771 &&
                command::kChangeRate == 32776 && command::kChangeAppearance == 32778 &&
                command::kSpecialModes == 32806 && command::kHowToBreathe == 32780 &&
                command::kAbout == 57664 && command::kGoToWebsite == 32781 && command::kExitProgram == 1044);
  // Every item enabled, unchecked and none the default; separators are grey
  // by nature.
  const std::vector<std::string> expected{
      "Halcyra > Send to Friend = 32779",
      "Halcyra > -",
      "Halcyra > Change shape = 32771",
      "Halcyra > Change rate = 32776",
      "Halcyra > Change appearance = 32778",
      "Halcyra > Special modes = 32806",
      "Halcyra > -",
      "Halcyra > Pause pacer = 32830",
      "Halcyra > Patterns > Save current pattern as... = 32845",
      "Halcyra > Breathing session... = 32831",
      "Halcyra > Preferences... = 32832",
      "Halcyra > -",
      "Halcyra > How to breathe = 32780",
      "Halcyra > About Halcyra = 57664",
      "Halcyra > Go to website = 32781",
      "Halcyra > -",
      "Halcyra > Exit = 1044",
  };
  // A menu that is attached to no window is not freed with one, so the test has to own it.
  const fw::ScopedMenu menu(LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAY_MENU)));
  ASSERT_NE(menu.Get(), nullptr);
  std::vector<std::string> outline;
  // The path starts empty and the pop-up's own caption becomes its first part. Comparing the whole
  // list catches a missing, added or moved item as well as a changed number.
  OutlineMenuInto(menu.Get(), "", NotPlain, outline);
  EXPECT_EQ(outline, expected);
}

// A command that both menus offer must carry the same number in each, such as 32771 for the shape
// and 57664 for the about box. The ampersands of the access keys are part of the expected text
// here.
TEST(FrameMenuTest, MenuHoldsItsFourPopUpsWithTheCommandsOnlyItSends) {
  const std::vector<std::string> expected{
      "&File > E&xit = 57665",
      "&View > Greeting Message = 32775",
      "&View > Change shape = 32771",
      "&View > Change rate = 32776",
      "&View > Appearance = 32778",
      "&View > Special Modes = 32806",
      "&View > Your Special Mode = 32777",
      "&View > Options = 32805",
      "&View > Color Setting = 32812",
      "&View > Send to a Friend = 32779",
      "&View > How to Breathe = 32780",
      "&View > Go to Website = 32781",
      "&View > Tray Icon > Add = 32794",
      "&View > Tray Icon > Remove = 32795",
      "&View > -",
      "&View > &Status Bar = 59393",
      "Tools > Animate = 32782",
      "Tools > Stop Animate = 32783",
      "&Help > &About Halcyra... = 57664",
  };
  const fw::ScopedMenu menu(LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(128)));
  ASSERT_NE(menu.Get(), nullptr);
  std::vector<std::string> outline;
  OutlineMenuInto(menu.Get(), "", NotPlain, outline);
  EXPECT_EQ(outline, expected);
}

// Notes what the frame tells of the desktop: 'u' unseen, 's' seen.
class RecordingDesktopListener : public CDesktopSightListener {
 public:
  // Letters are appended and never cleared, so a test compares the whole history. A repeated or
  // missing notice shows as surely as a wrong one: "uus" is not "us".
  std::string told;
  void OnDesktopUnseen() override { told += 'u'; }
  void OnDesktopSeen() override { told += 's'; }
};

// The frame, hidden, with an application object that records the commands
// the frame passes on.
class MainFrameTest : public ::testing::Test {
 protected:
  // If the frame cannot be made, the test body is skipped but TearDown still runs, with window_
  // null.
  void SetUp() override {
    // A menu opened by mistake would block the test: close it after a while.
    safetyTimer_ = SetTimer(nullptr, 0, 3000, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); });
    ASSERT_TRUE(frame_.Create());
    app_.SetMainWnd(&frame_);
    window_ = frame_.GetSafeHwnd();
    // Delivers what making the frame queued, so that a message found waiting later comes from the
    // test's own action.
    DispatchWaitingMessages();
  }
  // The timer has no window, so it would go on firing on this thread into later tests unless
  // killed by the id SetTimer returned. The window may be gone already or never have been made,
  // hence the IsWindow check.
  void TearDown() override {
    KillTimer(nullptr, safetyTimer_);
    if (IsWindow(window_)) DestroyWindow(window_);
    DispatchWaitingMessages();
    // The frame's destruction asked the loop to end; no later test has a loop to end.
    TakeQuitCode();
  }

  // Stands in for the shell's callback: wParam carries the icon's id, 128, and lParam the mouse
  // message. Being sent rather than posted, it returns after the frame has handled it, with the
  // frame's own answer.
  LRESULT Notify(LPARAM mouseMessage) { return SendMessageA(window_, WM_TRAYNOTIFY, 128, mouseMessage); }

  RecordingApp app_;
  RecordingDesktopListener desktop_;
  // Declared after desktop_ because members are built in order and destroyed in reverse, so the
  // listener exists for the frame's whole life.
  CMainFrame frame_{desktop_};
  HWND window_ = nullptr;
  UINT_PTR safetyTimer_ = 0;
};

TEST_F(MainFrameTest, TrayRecordsAreTheSmallestFormAndTheShellTakesThem) {
  static_assert(WM_TRAYNOTIFY == 0x414);
  const HWND window = window_;
  const CTrayIcon icon;

  // The record is checked field by field first and handed to the shell at the end, so a refusal
  // there can be told from a wrongly filled record.
  NOTIFYICONDATAA added = icon.AddRecord(window);
  EXPECT_EQ(added.cbSize, static_cast<DWORD>(NOTIFYICONDATAA_V1_SIZE));
  EXPECT_EQ(added.hWnd, window);
  EXPECT_EQ(added.uID, 128u);
  EXPECT_EQ(added.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_EQ(added.uCallbackMessage, WM_TRAYNOTIFY);
  ASSERT_NE(added.hIcon, nullptr) << "icon 128 loads";
  // GetIconInfo makes new copies of both bitmaps, which the caller must delete; the scoped holders
  // do so even when a later assertion leaves the test.
  ICONINFO parts{};
  ASSERT_TRUE(GetIconInfo(added.hIcon, &parts));
  const fw::ScopedBitmap mask(parts.hbmMask);
  const fw::ScopedBitmap colour(parts.hbmColor);
  BITMAP picture{};
  // An icon without a colour bitmap would give a null handle here, so GetObjectA would return 0
  // and the test would stop before reading sizes.
  ASSERT_NE(GetObjectA(colour.Get(), sizeof picture, &picture), 0);
  EXPECT_EQ(picture.bmWidth, GetSystemMetrics(SM_CXSMICON)) << "the system's small icon";
  EXPECT_EQ(picture.bmHeight, GetSystemMetrics(SM_CYSMICON));
  EXPECT_STREQ(added.szTip, "");

  NOTIFYICONDATAA identity = CTrayIcon::IdentityRecord(window);
  EXPECT_EQ(identity.cbSize, static_cast<DWORD>(NOTIFYICONDATAA_V1_SIZE));
  EXPECT_EQ(identity.hWnd, window);
  EXPECT_EQ(identity.uID, 128u);
  // Window and id are enough for the shell to find an icon, so no flag claims that any other field
  // is filled.
  EXPECT_EQ(identity.uFlags, 0u);

  EXPECT_TRUE(Shell_NotifyIconA(NIM_ADD, &added));
  EXPECT_TRUE(Shell_NotifyIconA(NIM_DELETE, &identity));
  // The second removal has to fail; that shows the first one took the icon away and did not merely
  // report success.
  EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, &identity)) << "the icon is gone";
}

int IconWidth(HICON icon) {
  ICONINFO parts{};
  if (!GetIconInfo(icon, &parts)) return 0;
  const fw::ScopedBitmap mask(parts.hbmMask);
  const fw::ScopedBitmap colour(parts.hbmColor);
  BITMAP picture{};
  return GetObjectA(colour.Get(), sizeof picture, &picture) != 0 ? picture.bmWidth : 0;
}

TEST(TrayIconTest, TheTrayTakesTheImageOfTheSystemsScaling) {
  struct Case {
    UINT dpi;
    int pixels;
  };
  // 100 %, 125 %, 150 %, 200 %, 250 % and 300 % scaling.
  for (const Case& c : std::vector<Case>{{96, 16}, {120, 20}, {144, 24}, {192, 32}, {240, 40}, {288, 48}}) {
    ASSERT_EQ(GetSystemMetricsForDpi(SM_CXSMICON, c.dpi), c.pixels) << c.dpi;
    const fw::ScopedIcon icon(CTrayIcon::LoadImageForDpi(c.dpi));
    EXPECT_EQ(IconWidth(icon.Get()), c.pixels) << c.dpi;
  }
}

TEST_F(MainFrameTest, TheTrayTipSaysPausedWhileThePacerIsPausedAndAnIconAddedAgainKeepsIt) {
  frame_.Tray().ShowPaused(true);
  EXPECT_STREQ(frame_.TrayIcon().AddRecord(window_).szTip, "Halcyra (paused)");
  frame_.Tray().ShowPaused(false);
  EXPECT_STREQ(frame_.TrayIcon().AddRecord(window_).szTip, "");
  const NOTIFYICONDATAA balloon = CTrayIcon::BalloonRecord(window_, "Halcyra", "Session done.");
  EXPECT_EQ(balloon.cbSize, static_cast<DWORD>(NOTIFYICONDATAA_V2_SIZE)) << "the form that holds a balloon";
  EXPECT_EQ(balloon.uFlags, static_cast<UINT>(NIF_INFO));
  EXPECT_EQ(balloon.dwInfoFlags, static_cast<DWORD>(NIIF_INFO));
  EXPECT_STREQ(balloon.szInfo, "Session done.");
  EXPECT_STREQ(balloon.szInfoTitle, "Halcyra");
}

// A reaction could show in three ways, so each message is checked for its answer, for something
// posted and for an open menu. The final dispatch then shows that no command reached the
// application.
TEST_F(MainFrameTest, TrayOtherMouseMessagesDoNothing) {
  for (const UINT mouseMessage : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN,
                                  WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP}) {
    EXPECT_EQ(Notify(mouseMessage), 0) << mouseMessage;
    EXPECT_FALSE(MessageIsWaitingFor(window_)) << mouseMessage;
    EXPECT_EQ(VisiblePopupMenu(), nullptr) << mouseMessage;
  }
  DispatchWaitingMessages();
  EXPECT_TRUE(app_.commands.empty());
}

TEST_F(MainFrameTest, TheEndOfTheWindowsSessionAndACloseSendExitAndAnEndCalledOffDoesNothing) {
  EXPECT_EQ(SendMessageA(window_, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  SendMessageA(window_, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
  DispatchWaitingMessages();
  EXPECT_TRUE(app_.commands.empty()) << "an end called off";
  const std::pair<UINT, WPARAM> kEnds[] = {{WM_ENDSESSION, TRUE}, {WM_CLOSE, 0}};
  for (const auto& [message, wParam] : kEnds) {
    SCOPED_TRACE(message);
    app_.commands.clear();
    EXPECT_EQ(SendMessageA(window_, message, wParam, ENDSESSION_LOGOFF), 0);
    EXPECT_EQ(app_.commands, std::vector<UINT>{command::kExitProgram}) << "sent before the frame answers";
    EXPECT_TRUE(IsWindow(window_)) << "Exit closes it, not the frame itself";
  }
}

TEST_F(MainFrameTest, TrayDoubleClickPostsTheOptionsCommand) {
  EXPECT_EQ(Notify(WM_LBUTTONDBLCLK), 0);
  EXPECT_TRUE(app_.commands.empty()) << "posted, not sent";
  DispatchWaitingMessages();
  EXPECT_EQ(app_.commands, std::vector<UINT>{command::kOptions});
}

TEST_F(MainFrameTest, TrayDoubleClickWithTheOptionsPanelOpenFocusesIt) {
  const HWND panel = CreateWindowExA(0, "STATIC", "Options   ", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100,
                                     nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(panel, nullptr);
  // The new window may have taken the focus when it was shown. Clearing it first means that the
  // focus found at the end was set by the double-click.
  SetFocus(nullptr);
  EXPECT_EQ(Notify(WM_LBUTTONDBLCLK), 0);
  DispatchWaitingMessages();
  EXPECT_TRUE(app_.commands.empty());
  EXPECT_EQ(GetFocus(), panel);
  DestroyWindow(panel);
}

// A dialog opened from the panel owns the focus while the panel waits,
// disabled, beneath it.
TEST_F(MainFrameTest, TrayDoubleClickWithADialogOverTheOptionsPanelFocusesTheDialog) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  const HWND panel = CreateWindowExA(0, "STATIC", "Options   ", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100,
                                     nullptr, nullptr, instance, nullptr);
  ASSERT_NE(panel, nullptr);
  // For a pop-up window the parent argument names its owner. The dialog is thus owned by the
  // panel, as a modal dialog is, and is not a child inside it.
  const HWND dialog = CreateWindowExA(0, "STATIC", "Change Rate", WS_POPUP | WS_VISIBLE, 150, 150, 200, 100,
                                      panel, nullptr, instance, nullptr);
  ASSERT_NE(dialog, nullptr);
  SetActiveWindow(dialog);
  // A modal dialog disables its owner in the same way, and a disabled window should not be given
  // the focus.
  EnableWindow(panel, FALSE);
  SetFocus(nullptr);
  EXPECT_EQ(Notify(WM_LBUTTONDBLCLK), 0);
  DispatchWaitingMessages();
  EXPECT_TRUE(app_.commands.empty());
  EXPECT_EQ(GetFocus(), dialog);
  // The owned window goes first, since destroying the panel would destroy it too and leave this
  // handle stale.
  DestroyWindow(dialog);
  DestroyWindow(panel);
}

TEST_F(MainFrameTest, TrayRightButtonUpOpensTheMenuTenPixelsAboveThePointerWithNoDefaultItem) {
  ASSERT_TRUE(SetCursorPos(400, 400));
  // A timer callback takes no captures, so its findings go through statics. They outlive the test,
  // which is why menuSeen is reset before each run.
  static RECT menuRect{};
  static bool menuSeen = false;
  static UINT defaultItem = 0;
  menuSeen = false;
  // Runs inside the menu's own loop: notes where the menu is and its default
  // item, then closes it without a choice, as a click elsewhere would.
  const UINT_PTR timer = SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR id, DWORD) {
    const HWND menu = VisiblePopupMenu();
    // The timer keeps firing every 200 ms, so a menu that is not up yet is looked for again on the
    // next tick.
    if (menu == nullptr) return;
    KillTimer(nullptr, id);
    menuSeen = GetWindowRect(menu, &menuRect) != FALSE;
    // The menu's window is asked for the menu it shows, since the test holds no handle to the one
    // the frame loaded.
    const auto shown = reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0));
    defaultItem = GetMenuDefaultItem(shown, FALSE, 0);
    EndMenu();
  });
  ASSERT_NE(timer, 0u);

  // This call returns once the menu has closed. If the callback never finds the menu, the
  // fixture's 3-second timer ends it and menuSeen stays false.
  EXPECT_EQ(Notify(WM_RBUTTONUP), 0);
  KillTimer(nullptr, timer);

  ASSERT_TRUE(menuSeen);
  EXPECT_EQ(menuRect.left, 400);
  // The pointer is at 400, so ten pixels above it is 400 - 10 = 390; the left edge stays at the
  // pointer's own 400.
  EXPECT_EQ(menuRect.top, 390);
  // A default item would show in bold, and a double-click on the icon is the
  // Options panel's, not an item's.
  EXPECT_EQ(defaultItem, static_cast<UINT>(-1)) << "no default item";
  // Posting an empty message after a tracked menu is the usual way to make the window's thread
  // switch tasks so that the menu closes properly. It must be the first message waiting for the
  // frame.
  MSG waiting{};
  ASSERT_TRUE(PeekMessageA(&waiting, window_, 0, 0, PM_REMOVE));
  EXPECT_EQ(waiting.message, static_cast<UINT>(WM_NULL)) << "posted after the menu";
  DispatchWaitingMessages();
  EXPECT_TRUE(app_.commands.empty()) << "closed without a choice";
}

// Locking, a display that is off and suspension are separate reasons for being unseen. The
// listener hears 'u' when the first one starts and 's' when the last one ends, not at each event
// between.
TEST_F(MainFrameTest, TellsWhenTheDesktopGoesOutOfSightAndWhenNoReasonRemains) {
  const auto lock = [this] { SendMessageA(window_, WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1); };
  const auto unlock = [this] { SendMessageA(window_, WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1); };
  const auto display = [this](DWORD state) {
    EXPECT_EQ(SendDisplayState(window_, GUID_CONSOLE_DISPLAY_STATE, sizeof(DWORD), state), TRUE);
  };
  const auto power = [this](WPARAM event) {
    EXPECT_EQ(SendMessageA(window_, WM_POWERBROADCAST, event, 0), TRUE);
  };

  lock();
  unlock();
  EXPECT_EQ(desktop_.told, "us");
  display(PowerMonitorOff);
  display(PowerMonitorDim);
  EXPECT_EQ(desktop_.told, "usus") << "a dimmed display is seen";
  // Two reasons overlap here: the display going off tells 'u', the lock adds nothing, the display
  // coming on tells nothing because the lock remains, and the unlock tells 's'.
  display(PowerMonitorOff);
  lock();
  display(PowerMonitorOn);
  EXPECT_EQ(desktop_.told, "ususu") << "still locked";
  unlock();
  EXPECT_EQ(desktop_.told, "ususus");
  // Either resume event ends the suspension by itself, so each pair adds one "us".
  power(PBT_APMSUSPEND);
  power(PBT_APMRESUMEAUTOMATIC);
  power(PBT_APMSUSPEND);
  power(PBT_APMRESUMESUSPEND);
  EXPECT_EQ(desktop_.told, "ususususus");
  // Other events and other settings, or a record too short to hold a state,
  // change nothing.
  power(PBT_APMPOWERSTATUSCHANGE);
  SendMessageA(window_, WM_WTSSESSION_CHANGE, WTS_SESSION_LOGON, 1);
  // The frame still answers TRUE to settings it ignores, so the answer alone does not show that a
  // state was taken; the unchanged history does.
  EXPECT_EQ(SendDisplayState(window_, GUID_ACDC_POWER_SOURCE, sizeof(DWORD), PowerMonitorOff), TRUE);
  EXPECT_EQ(SendDisplayState(window_, GUID_CONSOLE_DISPLAY_STATE, 0, PowerMonitorOff), TRUE);
  EXPECT_EQ(SendMessageA(window_, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, 0), TRUE);
  EXPECT_EQ(desktop_.told, "ususususus");
}

// Any program may post the power broadcast, or send it with an address of its
// choosing; only a record sent, and readable, counts.
TEST_F(MainFrameTest, APowerSettingIsTakenOnlyFromARecordSentThatCanBeRead) {
  constexpr LPARAM kNoRecord = 0x12345678;
  // A well-formed record in this process's own memory. When it is ignored, the reason must be how
  // it arrived and not what it holds.
  DisplayStateSetting displayOff{GUID_CONSOLE_DISPLAY_STATE, sizeof(DWORD), PowerMonitorOff};
  PostMessageA(window_, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, kNoRecord);
  PostMessageA(window_, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(&displayOff));
  DispatchWaitingMessages();
  SendMessageA(window_, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(&displayOff));
  EXPECT_EQ(desktop_.told, "") << "posted, or sent by this very thread";
  // Coming from another thread is not enough: the address must also be readable. The frame has to
  // answer and carry on without touching its state.
  EXPECT_EQ(SendFromAnotherThread(window_, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, kNoRecord), TRUE);
  EXPECT_EQ(desktop_.told, "");
  EXPECT_EQ(SendDisplayState(window_, GUID_CONSOLE_DISPLAY_STATE, sizeof(DWORD), PowerMonitorOff), TRUE);
  EXPECT_EQ(desktop_.told, "u") << "the system's own";
}

// Console and remote events share one connected state, so a remote connection ends a console
// disconnection and the other way round. The lock is kept apart from it: lock tells 'u',
// disconnecting and connecting add nothing, and unlock tells 's'.
TEST_F(MainFrameTest, ADisconnectedSessionIsUnseenUntilItIsConnectedAgainAndUnlocked) {
  const auto session = [this](WPARAM event) { SendMessageA(window_, WM_WTSSESSION_CHANGE, event, 1); };
  session(WTS_CONSOLE_DISCONNECT);
  session(WTS_REMOTE_CONNECT);
  EXPECT_EQ(desktop_.told, "us") << "taken over by a remote session";
  session(WTS_REMOTE_DISCONNECT);
  session(WTS_CONSOLE_CONNECT);
  EXPECT_EQ(desktop_.told, "usus");
  session(WTS_SESSION_LOCK);
  session(WTS_CONSOLE_DISCONNECT);
  session(WTS_CONSOLE_CONNECT);
  EXPECT_EQ(desktop_.told, "ususu") << "connected again to a locked session";
  session(WTS_SESSION_UNLOCK);
  EXPECT_EQ(desktop_.told, "ususus");
}

TEST_F(MainFrameTest, AShellThatStartsAgainGetsTheIconBackUnlessItWasRemoved) {
  const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
  NOTIFYICONDATAA identity = CTrayIcon::IdentityRecord(window_);
  SendMessageA(window_, taskbarCreated, 0, 0);
  EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, &identity)) << "not added before the program adds it";
  frame_.Tray().Add();
  ASSERT_TRUE(Shell_NotifyIconA(NIM_DELETE, &identity)) << "the shell loses it";
  SendMessageA(window_, taskbarCreated, 0, 0);
  EXPECT_TRUE(Shell_NotifyIconA(NIM_DELETE, &identity)) << "back";
  frame_.Tray().Add();
  frame_.Tray().Remove();
  SendMessageA(window_, taskbarCreated, 0, 0);
  EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, &identity)) << "removed on purpose";
}

// Notes whether the tray icon is still shown at the moment the frame is told
// to close. Under Wine the icon goes with its window, so only a look before
// the window goes tells whether the program removed it itself.
class FrameCloseProbe {
 public:
  // A WH_CALLWNDPROC hook runs before the window procedure receives a sent message, so the icon is
  // looked at before the frame acts on the command. Posted messages do not pass through it. The
  // hook covers this thread alone.
  explicit FrameCloseProbe(HWND frame)
      : frame_(frame), hook_(SetWindowsHookExA(WH_CALLWNDPROC, &OnMessage, nullptr, GetCurrentThreadId())) {
    current_ = this;
  }
  // The hook goes before the pointer it reads is cleared.
  ~FrameCloseProbe() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  FrameCloseProbe(const FrameCloseProbe&) = delete;
  FrameCloseProbe& operator=(const FrameCloseProbe&) = delete;

  int closes = 0;
  bool iconShownAtClose = false;

 private:
  static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The code is tested first because lParam is known to point at a message record only for
    // HC_ACTION; the later tests read through it.
    if (code == HC_ACTION && current_ != nullptr && sent->hwnd == current_->frame_ &&
        sent->message == WM_COMMAND && LOWORD(sent->wParam) == fw::kAppExitCommand) {
      ++current_->closes;
      current_->iconShownAtClose = TrayIconIsShown(current_->frame_);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  // The hook procedure receives no context of its own, so the probe in use is found through this
  // pointer. That allows one probe at a time.
  static inline FrameCloseProbe* current_ = nullptr;
  HWND frame_;
  HHOOK hook_;
};

SessionState LockedAndDisconnected() { return {true, true}; }

TEST(SessionAtStartTest, AFrameMadeInALockedDisconnectedSessionTellsAtOnceAndWaitsForBoth) {
  RecordingDesktopListener desktop;
  CMainFrame frame(desktop);
  // The query must be in place before Create, which asks it: the 'u' is expected as soon as Create
  // returns, with no session event sent.
  frame.SetSessionStateQuery(&LockedAndDisconnected);
  ASSERT_TRUE(frame.Create());
  EXPECT_EQ(desktop.told, "u");
  const HWND window = frame.GetSafeHwnd();
  SendMessageA(window, WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1);
  EXPECT_EQ(desktop.told, "u") << "still disconnected";
  SendMessageA(window, WM_WTSSESSION_CHANGE, WTS_CONSOLE_CONNECT, 1);
  EXPECT_EQ(desktop.told, "us");
  DestroyWindow(window);
  TakeQuitCode();
}

TEST(SessionAtStartTest, TheSystemsAnswerHereIsAnUnlockedConnectedSession) {
  // Wine has no such answer, and a session that cannot be told is seen.
  const SessionState state = CurrentSessionState();
  EXPECT_FALSE(state.locked);
  EXPECT_FALSE(state.disconnected);
}

TEST(ProgramExitTest, TheHotKeysExitRemovesTheTrayIconWhileTheFrameIsStillThere) {
  CHalcyraApp app;
  ASSERT_TRUE(app.CreateMainFrame());
  app.AddTrayIcon();
  const HWND frame = app.MainWnd()->GetSafeHwnd();
  ASSERT_EQ(app.pacer.Window().Create(GetModuleHandleA(nullptr)), 1);
  const HWND pacer = app.pacer.Window().Handle();
  ASSERT_TRUE(TrayIconIsShown(frame));
  // The pacer's window is checked after both presses, so the test does not settle which of them
  // closes it.
  for (int press = 0; press < 2; ++press)
    SendMessageA(pacer, WM_HOTKEY, kMoveHotKeyId, MAKELPARAM(MOD_ALT | MOD_CONTROL | MOD_SHIFT, 'S'));
  EXPECT_FALSE(IsWindow(pacer));
  EXPECT_EQ(TakeQuitCode(), 0) << "the program ends";
  // The frame must still exist here; otherwise the icon's absence could be due to its window going
  // and would prove nothing about the removal.
  EXPECT_TRUE(IsWindow(frame));
  EXPECT_FALSE(TrayIconIsShown(frame));
  // This exit leaves the frame standing, so the test destroys it and takes the quit request that
  // follows, apart from the one already taken above.
  DestroyWindow(frame);
  TakeQuitCode();
}

TEST(ProgramExitTest, ExitRemovesTheTrayIconBeforeItClosesTheFrame) {
  CHalcyraApp app;
  ASSERT_TRUE(app.CreateMainFrame());
  app.AddTrayIcon();
  const HWND frame = app.MainWnd()->GetSafeHwnd();
  ASSERT_TRUE(TrayIconIsShown(frame));
  {
    // The block limits the hook to the exit itself. The count of one shows that the close command
    // was seen, without which iconShownAtClose would be false merely from its initial value.
    const FrameCloseProbe probe(frame);
    app.ExitProgram();
    EXPECT_EQ(probe.closes, 1);
    EXPECT_FALSE(probe.iconShownAtClose);
  }
  EXPECT_FALSE(IsWindow(frame));
  EXPECT_FALSE(TrayIconIsShown(frame));
  TakeQuitCode();
}

TEST(HowToBreatheTest, TheCommandStartsTheTutorialBesideTheProgram) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  // The process id keeps runs at the same time apart, and the spaces in the name check that the
  // path survives being started as a command.
  const std::string folder =
      std::string(temp) + "halcyra how to breathe " + std::to_string(GetCurrentProcessId()) + "\\";
  const std::string tutorial = folder + "airguide.exe";
  const std::string marker = folder + "started.txt";
  CreateDirectoryA(folder.c_str(), nullptr);
  // The last argument lets the copy replace a file left by an earlier run with the same process
  // id.
  ASSERT_TRUE(CopyFileA((FolderOfThisProgram() + "tutorial_stand_in.exe").c_str(), tutorial.c_str(), FALSE));
  CHalcyraApp app;
  // No such file is put there: the path matters for its folder, where the tutorial is looked for.
  app.exePath = folder + "Halcyra.exe";

  EXPECT_TRUE(app.OnCommand(command::kHowToBreathe));

  EXPECT_TRUE(
      WaitUntil([&marker] { return GetFileAttributesA(marker.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000));
  // The stand-in may still be ending; give it a moment before its file goes.
  Sleep(200);
  DeleteFileA(marker.c_str());
  DeleteFileA(tutorial.c_str());
  // A folder can be removed only when it is empty, so both files are deleted first.
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
