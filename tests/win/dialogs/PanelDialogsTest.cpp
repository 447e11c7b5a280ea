#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AboutDlg.h"
#include "AboutIds.h"
#include "ColorSettingDlg.h"
#include "ColorSettingIds.h"
#include "CommandIds.h"
#include "DialogTestSupport.h"
#include "GreetingDlg.h"
#include "GreetingIds.h"
#include "LiveObjectCount.h"
#include "OptionsDlg.h"
#include "OptionsIds.h"
#include "PanelArtIds.h"
#include "PanelPlatformStandIns.h"
#include "ProductAddresses.h"
#include "Scoped.h"
#include "ScriptedDialog.h"
#include "TestDpi.h"
#include "TestWindows.h"

namespace {

// Takes one argument, unlike the helper of the same name in DialogTestSupport.h, and returns the
// font's description instead of its handle. For a window that has no font set the description
// stays all zero.
LOGFONTA FontOf(HWND control) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

// The cell height of the dialog's own font, which the link fonts are made from.
LONG DialogFontHeight(HWND dialog) {
  // Text metrics describe the font currently selected in the device context, so the dialog's font
  // is selected first. The selection is undone before the context is released, because the scoped
  // objects end in reverse order.
  TEXTMETRICA metrics{};
  const fw::ScopedGetDC dc(dialog);
  const fw::ScopedSelectObject selected(dc.Get(),
                                        reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
  GetTextMetricsA(dc.Get(), &metrics);
  return metrics.tmHeight;
}

// The size caption takes in the control's own font.
SIZE TextSizeIn(HWND control, const std::string& caption) {
  // Measures with a font made from the control's description, so the control's own font handle is
  // left alone.
  const LOGFONTA described = FontOf(control);
  const fw::ScopedFont font(CreateFontIndirectA(&described));
  const fw::ScopedGetDC dc(control);
  const fw::ScopedSelectObject selected(dc.Get(), font.Get());
  SIZE size{};
  GetTextExtentPoint32A(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &size);
  return size;
}

// The outer size in pixels, borders included; the client area may be smaller.
SIZE SizeOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

COLORREF PixelOf(HWND window, int x, int y) {
  const fw::ScopedGetDC dc(window);
  return GetPixel(dc.Get(), x, y);
}

// The posted command waiting in this thread's queue for window, taken off it;
// 0 when none is.
UINT TakePostedCommand(HWND window) {
  // Peeking does not wait, so an empty queue gives 0 straight away. The filter lets through
  // WM_COMMAND for this one window only, and removing the message keeps it from turning up in a
  // later check.
  MSG message{};
  if (!PeekMessageA(&message, window, WM_COMMAND, WM_COMMAND, PM_REMOVE)) return 0;
  return LOWORD(message.wParam);
}

// Adds nothing to its base, which supplies app and frame; it only gives these tests a suite name
// of their own.
class PanelDialogTest : public MainFrameDialogTest {};

// Pressed over the button and released beside it, as any push button the
// press leaves no click.
void PressAndReleaseBeside(HWND button) {
  RECT client{};
  GetClientRect(button, &client);
  // The release lies 5 pixels beyond the right and bottom edges, in the button's own client
  // coordinates. It is sent straight to the button, so the real pointer plays no part.
  SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
  SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(client.right + 5, client.bottom + 5));
}

struct OptionsLink {
  int id;
  const char* caption;
  UINT command;
};
// The order matters: the links are clicked from top to bottom and the commands received are
// compared with this table as a whole. Its nine entries also match the nine poll timers expected
// below, so a new link changes both.
constexpr OptionsLink kOptionsLinks[] = {
    {IDC_OPTIONS_SEND_TO_FRIEND, "Send to Friend", command::kSendToFriend},
    {IDC_OPTIONS_CHANGE_SHAPE, "Change shape", command::kChangeShape},
    {IDC_OPTIONS_CHANGE_RATE, "Change rate", command::kChangeRate},
    {IDC_OPTIONS_CHANGE_APPEARANCE, "Change appearance", command::kChangeAppearance},
    {IDC_OPTIONS_SPECIAL_MODES, "Special modes", command::kSpecialModes},
    {IDC_OPTIONS_HOW_TO_BREATHE, "How to breathe", command::kHowToBreathe},
    {IDC_OPTIONS_ABOUT, "About Halcyra", command::kAbout},
    {IDC_OPTIONS_WEBSITE, "Go to website", command::kGoToWebsite},
    {IDC_OPTIONS_EXIT, "Exit program", command::kExitProgram},
};

TEST_F(PanelDialogTest, OptionsSitsOffCentreAndEachLinkSendsItsCommandWhileThePanelStaysOpen) {
  COptionsDlg panel;
  const long timers = CLiveObjectCount::Of(fw::ObjectKind::kTimer);
  // Kept outside the script because the handle is looked at once more after the panel has gone.
  HGDIOBJ banner = nullptr;
  const INT_PTR result = ScriptedRun::Run(panel, [&](HWND window) {
    banner = reinterpret_cast<HGDIOBJ>(
        SendDlgItemMessageA(window, IDC_OPTIONS_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    EXPECT_EQ(GetObjectType(banner), static_cast<DWORD>(OBJ_BITMAP));
    BITMAP shown{};
    GetObjectA(banner, sizeof shown, &shown);
    // A second copy of the banner, loaded at its stored size, gives the measure for the scaled
    // one. A banner 100 wide in the resource must show 150 wide at 144 DPI.
    const fw::ScopedBitmap art(static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_OPTIONS_BANNER), IMAGE_BITMAP, 0, 0, 0)));
    BITMAP drawn{};
    GetObjectA(art.Get(), sizeof drawn, &drawn);
    EXPECT_EQ(shown.bmWidth, AtPrefixDpi(drawn.bmWidth)) << "the picture grows with the panel";
    EXPECT_EQ(shown.bmHeight, AtPrefixDpi(drawn.bmHeight));
    EXPECT_EQ(SizeOf(GetDlgItem(window, IDC_OPTIONS_PICTURE)).cx, shown.bmWidth);
    RECT own{};
    RECT desktop{};
    GetWindowRect(window, &own);
    GetWindowRect(GetDesktopWindow(), &desktop);
    // Where a centred panel would start. On a desktop 1024 wide, a panel of 400 would start at 512
    // - 200 = 312, so at 96 DPI it is expected at 352.
    const int centredLeft = (desktop.left + desktop.right) / 2 - (own.right - own.left) / 2;
    const int centredTop = (desktop.top + desktop.bottom) / 2 - (own.bottom - own.top) / 2;
    EXPECT_EQ(own.left - centredLeft, AtPrefixDpi(40));
    EXPECT_EQ(own.top - centredTop, AtPrefixDpi(40));
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kTimer), timers + 9) << "one poll per link";

    const LONG height = DialogFontHeight(window);
    for (const OptionsLink& link : kOptionsLinks) {
      const HWND control = GetDlgItem(window, link.id);
      EXPECT_EQ(TextOf(control), link.caption);
      const LOGFONTA font = FontOf(control);
      EXPECT_EQ(font.lfWeight, 600) << link.caption;
      EXPECT_EQ(font.lfHeight, height + 1) << link.caption;
      EXPECT_FALSE(font.lfUnderline) << link.caption;
      RECT box{};
      GetClientRect(control, &box);
      // The caption is measured in the link's own font, which is bolder and taller than the
      // dialog's, so a box sized for the dialog font could cut it off.
      const SIZE text = TextSizeIn(control, link.caption);
      EXPECT_LE(text.cx, box.right) << link.caption << " is not cut off";
      EXPECT_LE(text.cy, box.bottom) << link.caption << " is not cut off";
      // The panel must survive every click, since the next link is looked up in the same window.
      Click(window, link.id);
      EXPECT_TRUE(IsWindowVisible(window)) << link.caption;
    }
    std::vector<UINT> expected;
    for (const OptionsLink& link : kOptionsLinks) expected.push_back(link.command);
    EXPECT_EQ(app.commands, expected) << "sent, in order, before each click returned";

    const HWND close = GetDlgItem(window, IDC_PICTURE_CLOSE);
    EXPECT_EQ(SizeOf(close).cx, AtPrefixDpi(75));
    EXPECT_EQ(SizeOf(close).cy, AtPrefixDpi(23));
    // The panel is white, and a black line runs along its left edge.
    RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client{};
    GetClientRect(window, &client);
    // Ten pixels in from the left and up from the bottom is clear of the edge lines and shows the
    // panel's plain background.
    EXPECT_EQ(PixelOf(window, 10, client.bottom - 10), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(window, 0, client.bottom - 10), RGB(0, 0, 0));
    // The black line also runs down the right edge and along the bottom. The last pixel inside a
    // client area is at right - 1 and bottom - 1.
    EXPECT_EQ(PixelOf(window, client.right - 1, client.bottom - 10), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(window, 10, client.bottom - 1), RGB(0, 0, 0));
    Click(window, IDC_PICTURE_CLOSE);
  });
  EXPECT_EQ(result, IDCANCEL);
  // The size still equals the number of links, so closing added no tenth command.
  EXPECT_EQ(app.commands.size(), std::size(kOptionsLinks)) << "Close sends the application nothing";
  EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kTimer), timers) << "the polls stopped with their links";
  // GetObjectType answers 0 for a handle that no longer names an object, which shows that the
  // bitmap was deleted.
  EXPECT_EQ(GetObjectType(banner), 0u) << "the picture the static loaded went with the panel";
}

// What a dialog answers a control-colour query for one of its controls, and
// what the answer left in the device context.
struct ColourAnswer {
  // The brush handle exactly as the dialog returned it; BrushColour turns it into a colour.
  LRESULT brush;
  COLORREF text;
  int backgroundMode;
};
// Asks with a fresh memory device context, which starts with black text and an opaque background.
// Other values found afterwards must therefore have been set by the dialog while it answered.
ColourAnswer AskControlColour(HWND dialog, UINT message, HWND control) {
  const fw::ScopedMemoryDC dc(CreateCompatibleDC(nullptr));
  const LRESULT brush =
      SendMessageA(dialog, message, reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(control));
  return {brush, GetTextColor(dc.Get()), GetBkMode(dc.Get())};
}

COLORREF BrushColour(LRESULT brush) {
  LOGBRUSH described{};
  // An answer of zero, or a handle that is no brush, gives CLR_INVALID, which can never pass for
  // white.
  if (GetObjectA(reinterpret_cast<HGDIOBJ>(brush), sizeof described, &described) == 0) return CLR_INVALID;
  return described.lbColor;
}

// The Options panel and the Greeting paint their own white background and
// say so, and answer white behind everything but their Close button.
TEST_F(PanelDialogTest, ThePanelsAnswerTheirEraseAsDoneAndWhiteBehindAllButTheClose) {
  // The two panels are of different types, so each case carries a function that builds its own
  // dialog and runs the script on it. The rest of the test can then treat both alike.
  struct Case {
    const char* panel;
    std::function<INT_PTR(std::function<void(HWND)>)> run;
    // Pairs of a colour message and a control id, where id 0 stands for the dialog itself.
    std::vector<std::pair<UINT, int>> whiteBehind;
  };
  const Case cases[] = {
      {"Options",
       [](std::function<void(HWND)> script) {
         COptionsDlg panel;
         return ScriptedRun::Run(panel, std::move(script));
       },
       {{WM_CTLCOLORDLG, 0}, {WM_CTLCOLORSTATIC, IDC_OPTIONS_PICTURE}, {WM_CTLCOLORBTN, IDC_OPTIONS_EXIT}}},
      {"Greeting",
       [](std::function<void(HWND)> script) {
         CGreetingDlg greeting;
         return ScriptedRun::Run(greeting, std::move(script));
       },
       {{WM_CTLCOLORDLG, 0},
        {WM_CTLCOLORSTATIC, IDC_GREETING_ANXIETY_HEADING},
        {WM_CTLCOLORBTN, IDC_GREETING_CLICK_HERE},
        {WM_CTLCOLORSTATIC, IDC_GREETING_DONT_SHOW}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    const INT_PTR result = c.run([&](HWND window) {
      {
        const fw::ScopedGetDC dc(window);
        // A result other than zero tells Windows that the background is done, so it does not erase
        // it again. The braces release the device context before the colour questions begin.
        EXPECT_NE(SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Get()), 0), 0)
            << "the background is erased";
      }
      for (const auto& [message, id] : c.whiteBehind) {
        const HWND control = id == 0 ? window : GetDlgItem(window, id);
        EXPECT_EQ(BrushColour(AskControlColour(window, message, control).brush), RGB(255, 255, 255))
            << "control " << id;
      }
      // Had the Close button been included in the white answer, this would read white too, so the
      // check proves that the dialog makes an exception for it.
      EXPECT_NE(
          BrushColour(AskControlColour(window, WM_CTLCOLORBTN, GetDlgItem(window, IDC_PICTURE_CLOSE)).brush),
          RGB(255, 255, 255))
          << "the Close button gets the platform's own answer";
      PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(result, IDCANCEL);
  }
}

// The faces are drawn into a bitmap by calling DrawItem directly, which allows combinations of
// state that would be hard to bring about with real input.
TEST_F(PanelDialogTest, TheCloseButtonShowsPressedOverFocusedOverDisabledOverNormal) {
  COptionsDlg panel;
  const INT_PTR result = ScriptedRun::Run(panel, [&](HWND window) {
    const HWND close = GetDlgItem(window, IDC_PICTURE_CLOSE);
    auto* button = fw::CControlWnd::FromHandle(close);
    ASSERT_NE(button, nullptr);
    // The order of these four objects matters at the end of the script: the bitmap is deselected
    // before it is deleted, and the memory context goes before the screen's.
    const fw::ScopedGetDC screen(close);
    const fw::ScopedMemoryDC memory(CreateCompatibleDC(screen.Get()));
    const fw::ScopedBitmap canvas(CreateCompatibleBitmap(screen.Get(), 75, 23));
    const fw::ScopedSelectObject selected(memory.Get(), canvas.Get());
    // Each face by the colour inside its edge, one pixel in from the left: a
    // focused face has a second line of edge there.
    constexpr COLORREF kPale = RGB(220, 241, 238);
    constexpr COLORREF kTeal = RGB(30, 132, 152);
    constexpr COLORREF kDeepTeal = RGB(20, 88, 104);
    constexpr COLORREF kLightGrey = RGB(228, 228, 228);
    struct Case {
      UINT state;
      COLORREF middle, inside;
    };
    // Each case drops the state that won the case before. Pressed, focused and disabled together
    // show the pressed face; without pressed the focused one wins, and disabled shows only when it
    // stands alone.
    const Case cases[] = {
        {0, kPale, kPale},
        {ODS_SELECTED | ODS_FOCUS | ODS_DISABLED, kTeal, kTeal},
        {ODS_FOCUS | ODS_DISABLED, kPale, kDeepTeal},
        {ODS_DISABLED, kLightGrey, kLightGrey},
    };
    // The canvas is not cleared between cases, so every face has to cover the one drawn before it.
    for (const Case& c : cases) {
      DRAWITEMSTRUCT item{};
      item.CtlType = ODT_BUTTON;
      item.hwndItem = close;
      item.hDC = memory.Get();
      item.rcItem = {0, 0, 75, 23};
      item.itemAction = ODA_DRAWENTIRE;
      item.itemState = c.state;
      button->DrawItem(item);
      EXPECT_EQ(GetPixel(memory.Get(), 8, 4), c.middle) << c.state;
      // One pixel in from the left at half height, row 11 of 23. Only the focused face has a
      // different colour here than at the first point.
      EXPECT_EQ(GetPixel(memory.Get(), 1, 11), c.inside) << c.state;
    }
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(PanelDialogTest, AHoverLinkTurnsRedOnAMoveAndBlueAtThePollAfterThePointerLeftItsEdges) {
  COptionsDlg panel;
  const INT_PTR result = ScriptedRun::Run(panel, [&](HWND window) {
    const HWND rate = GetDlgItem(window, IDC_OPTIONS_CHANGE_RATE);
    const HWND shape = GetDlgItem(window, IDC_OPTIONS_CHANGE_SHAPE);
    auto* link = static_cast<CHoverLinkButton*>(fw::CControlWnd::FromHandle(rate));
    ASSERT_NE(link, nullptr);
    RECT rect{};
    GetWindowRect(rate, &rect);
    // The timer message is sent by hand, so the test does not have to wait for the real timer and
    // decides itself when a poll happens.
    const auto poll = [rate] { SendMessageA(rate, WM_TIMER, CHoverLinkButton::kPollTimerId, 0); };
    // Whether some letter pixel has exactly the colour: the edges of the
    // letters are smoothed into the white.
    const auto drawnIn = [rate](COLORREF colour) {
      RECT client{};
      GetClientRect(rate, &client);
      const fw::ScopedGetDC dc(rate);
      for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
          if (GetPixel(dc.Get(), x, y) == colour) return true;
      return false;
    };
    // White stands for an unclear result, with neither colour found or both at once. It equals
    // neither expected colour, so a half-repainted link fails the check.
    const auto inkColour = [&drawnIn] {
      if (drawnIn(CHoverLinkButton::kHoverColour) && !drawnIn(CHoverLinkButton::kNormalColour))
        return CHoverLinkButton::kHoverColour;
      if (drawnIn(CHoverLinkButton::kNormalColour) && !drawnIn(CHoverLinkButton::kHoverColour))
        return CHoverLinkButton::kNormalColour;
      return RGB(255, 255, 255);
    };

    // A window rectangle normally excludes its right and bottom coordinates, yet the link must
    // count this point as inside. The move is sent separately with a point of its own, so hovering
    // starts from the message while the poll looks at the real pointer.
    SetCursorPos(rect.right, rect.bottom);
    SendMessageA(rate, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_TRUE(link->Hovering());
    EXPECT_EQ(inkColour(), CHoverLinkButton::kHoverColour);
    poll();
    EXPECT_TRUE(link->Hovering()) << "the right and bottom edges are inside";
    EXPECT_EQ(inkColour(), CHoverLinkButton::kHoverColour);
    auto* other = static_cast<CHoverLinkButton*>(fw::CControlWnd::FromHandle(shape));
    EXPECT_FALSE(other->Hovering()) << "only the link under the pointer";

    // Redrawn while the pointer rests on it: blue until the pointer moves.
    RedrawWindow(rate, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(inkColour(), CHoverLinkButton::kNormalColour);

    // Another move makes the link red again, so that the poll below has a colour to turn back.
    SendMessageA(rate, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    // One pixel further right than the position that still counted as inside, which makes this the
    // nearest point outside.
    SetCursorPos(rect.right + 1, rect.bottom);
    poll();
    EXPECT_FALSE(link->Hovering());
    EXPECT_EQ(inkColour(), CHoverLinkButton::kNormalColour);

    // A second set-up keeps one timer with the same id.
    const long timers = CLiveObjectCount::Of(fw::ObjectKind::kTimer);
    // Setting a timer again with the same window and id replaces the old one, so the number of
    // live timers must not grow.
    link->SetHoverLink("Change rate");
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kTimer), timers);
    // KillTimer succeeds only when such a timer exists, which proves the id. It also stops the
    // poll, so the set-up is run again right after.
    EXPECT_TRUE(KillTimer(rate, 1)) << "the poll runs on timer id 1";
    link->SetHoverLink("Change rate");

    // Hovering and polling must not have turned a press that is released elsewhere into a command.
    PressAndReleaseBeside(rate);
    EXPECT_TRUE(app.commands.empty());
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(PanelDialogTest,
       ALinkDrawsItsBlueCaptionFromItsCornerWithTheHandCursorAndClicksOnlyWhenReleasedOverIt) {
  CGreetingDlg greeting;
  const INT_PTR result = ScriptedRun::Run(greeting, [&](HWND window) {
    const HWND link = GetDlgItem(window, IDC_GREETING_CLICK_HERE);
    RECT client{};
    GetClientRect(link, &client);
    const fw::ScopedMemoryDC memory(CreateCompatibleDC(nullptr));
    const fw::ScopedGetDC screen(link);
    const fw::ScopedBitmap canvas(CreateCompatibleBitmap(screen.Get(), client.right, client.bottom));
    const fw::ScopedSelectObject selected(memory.Get(), canvas.Get());
    FillRect(memory.Get(), &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The background the dialog's control-colour answer would leave.
    constexpr COLORREF kLeftBehind = RGB(0, 255, 0);
    // Green appears nowhere else on the white canvas, so finding it proves that the text was drawn
    // with its background filled in from this device context.
    SetBkColor(memory.Get(), kLeftBehind);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = link;
    item.hDC = memory.Get();
    item.rcItem = client;
    item.itemAction = ODA_DRAWENTIRE;
    fw::CControlWnd::FromHandle(link)->DrawItem(item);
    // The text's own background rectangle begins at its starting point. Green in pixel (0, 0)
    // therefore means that the caption is neither indented nor centred.
    EXPECT_EQ(GetPixel(memory.Get(), 0, 0), kLeftBehind) << "the letters start at the top-left corner";
    // One pixel of pure blue is enough, as smoothing mixes the edges of letters with their
    // background; both loops stop at the first one.
    bool blue = false;
    for (int y = 0; y < client.bottom && !blue; ++y)
      for (int x = 0; x < client.right && !blue; ++x) blue = GetPixel(memory.Get(), x, y) == RGB(0, 0, 255);
    EXPECT_TRUE(blue);

    // The message carries the hit-test code and the mouse message in lParam. A true answer says
    // that the cursor has been set, so nobody further up changes it again.
    EXPECT_TRUE(
        SendMessageA(link, WM_SETCURSOR, reinterpret_cast<WPARAM>(link), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    // System cursors are shared, so loading the hand again gives the same handle and the two can
    // be compared directly.
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));

    PressAndReleaseBeside(link);
    EXPECT_TRUE(app.commands.empty());
    // The same press as before but with the release on the button; only the place of the release
    // differs, and it alone decides whether a command is sent.
    SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    SendMessageA(link, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(app.commands, std::vector<UINT>{command::kHowToBreathe}) << "released over it: a click";
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

// Follows the greeting from its unticked start through two link clicks, the tick and the close,
// and expects three commands in that order.
TEST_F(PanelDialogTest, GreetingTickedAndClosedSendsTheTurnOffOnceAndClickHereKeepsItOpen) {
  CGreetingDlg greeting;
  const INT_PTR result = ScriptedRun::Run(greeting, [&](HWND window) {
    EXPECT_EQ(IsDlgButtonChecked(window, IDC_GREETING_DONT_SHOW), BST_UNCHECKED);
    const HWND link = GetDlgItem(window, IDC_GREETING_CLICK_HERE);
    EXPECT_EQ(TextOf(link), "click here.");
    const LOGFONTA linkFont = FontOf(link);
    EXPECT_TRUE(linkFont.lfUnderline);
    EXPECT_EQ(linkFont.lfWeight, 400);
    EXPECT_EQ(linkFont.lfHeight, DialogFontHeight(window));
    for (const int heading : {IDC_GREETING_ANXIETY_HEADING, IDC_GREETING_CONTROLS_HEADING,
                              IDC_GREETING_SEE_HOW_HEADING, IDC_GREETING_TIPS_HEADING})
      EXPECT_EQ(FontOf(GetDlgItem(window, heading)).lfWeight, 600) << heading;

    // Clicked twice to show that the link goes on working and that the first click neither closed
    // nor disabled anything.
    Click(window, IDC_GREETING_CLICK_HERE);
    Click(window, IDC_GREETING_CLICK_HERE);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(app.commands, (std::vector<UINT>{command::kHowToBreathe, command::kHowToBreathe}));
    // The tick is read when the dialog closes: the turn-off command stands once at the end of the
    // list, after both link commands.
    Click(window, IDC_GREETING_DONT_SHOW);
    Click(window, IDC_PICTURE_CLOSE);
  });
  EXPECT_EQ(result, IDOK);
  // The flag is the opposite of the box: ticked means that the greeting is not to be shown again.
  EXPECT_FALSE(greeting.GetDisplayGreeting());
  EXPECT_EQ(app.commands,
            (std::vector<UINT>{command::kHowToBreathe, command::kHowToBreathe, command::kGreetingOff}));
}

TEST_F(PanelDialogTest, GreetingEscapeStoresNothingAndAFlagOfFalseShowsTheBoxTicked) {
  struct Case {
    bool flagIn;
    bool untick;
    WPARAM close;
    INT_PTR result;
    bool flagOut;
    std::vector<UINT> commands;
  };
  // Escape keeps the result at IDCANCEL and sends nothing. A flag of false opens the box ticked:
  // unticking it and pressing OK gives true and no command, while leaving it ticked gives false
  // and sends the turn-off command again, although the flag was already false.
  const Case cases[] = {
      {true, false, IDCANCEL, IDCANCEL, true, {}},
      {false, true, IDOK, IDOK, true, {}},
      {false, false, IDOK, IDOK, false, {command::kGreetingOff}},
  };
  for (const Case& c : cases) {
    // The application object lives through the whole test, so the commands of the case before have
    // to be removed.
    app.commands.clear();
    CGreetingDlg greeting;
    greeting.SetDisplayGreeting(c.flagIn);
    const INT_PTR result = ScriptedRun::Run(greeting, [&](HWND window) {
      EXPECT_EQ(IsDlgButtonChecked(window, IDC_GREETING_DONT_SHOW), c.flagIn ? BST_UNCHECKED : BST_CHECKED);
      if (c.untick) Click(window, IDC_GREETING_DONT_SHOW);
      PostMessageA(window, WM_COMMAND, c.close, 0);
    });
    EXPECT_EQ(result, c.result);
    // The flag is compared only after OK, because cancelling promises nothing beyond sending no
    // command.
    if (result == IDOK) {
      EXPECT_EQ(greeting.GetDisplayGreeting(), c.flagOut);
    }
    EXPECT_EQ(app.commands, c.commands);
  }
}

TEST_F(PanelDialogTest, AboutShowsTheTitleInItsItalicSerifAndItsLinkTakesThePressItself) {
  CAboutDlg about;
  const INT_PTR result = ScriptedRun::Run(about, [&](HWND window) {
    EXPECT_EQ(TextOf(GetDlgItem(window, IDC_ABOUT_VERSION)), "Version 3.0.5");
    const LOGFONTA title = FontOf(GetDlgItem(window, IDC_ABOUT_TITLE));
    EXPECT_STREQ(title.lfFaceName, "Times New Roman");
    EXPECT_TRUE(title.lfItalic);
    EXPECT_EQ(title.lfWeight, 600);
    // A positive font height means the height of the character cell, the same measure that
    // DialogFontHeight returns, so 10 can simply be added.
    EXPECT_EQ(title.lfHeight, DialogFontHeight(window) + 10);
    EXPECT_EQ(title.lfPitchAndFamily, FF_ROMAN | DEFAULT_PITCH);
    EXPECT_EQ(FontOf(GetDlgItem(window, IDC_ABOUT_TRADEMARK)).lfWeight, FontOf(window).lfWeight)
        << "the trademark keeps the dialog font";
    for (const int id : {IDC_ABOUT_TITLE, IDC_ABOUT_TRADEMARK}) {
      // Title and trademark get their colour and transparent background through the dialog's
      // answer to this message and not through their fonts.
      const ColourAnswer answer = AskControlColour(window, WM_CTLCOLORSTATIC, GetDlgItem(window, id));
      EXPECT_EQ(answer.text, RGB(55, 128, 204)) << id;
      EXPECT_EQ(answer.backgroundMode, TRANSPARENT) << id;
      EXPECT_NE(answer.brush, 0) << "the platform's own brush";
    }
    const ColourAnswer version =
        AskControlColour(window, WM_CTLCOLORSTATIC, GetDlgItem(window, IDC_ABOUT_VERSION));
    EXPECT_EQ(version.text, GetSysColor(COLOR_WINDOWTEXT)) << "the other statics keep the platform's colours";
    // Opaque is what a fresh device context starts with, so finding it shows that the dialog did
    // not touch the mode for this label.
    EXPECT_EQ(version.backgroundMode, OPAQUE);
    const HWND link = GetDlgItem(window, IDC_ABOUT_WEB_LINK);
    EXPECT_FALSE(TextOf(link).empty()) << "the maker's address";
    EXPECT_TRUE(FontOf(link).lfUnderline);
    stand_in::OpenedAddresses().clear();
    // Only the press is sent before the address is checked, which sets this link apart from the
    // hover links, where nothing happens until the release.
    SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    EXPECT_EQ(stand_in::OpenedAddresses(), std::vector<std::string>{kWebsiteTrackingAddress})
        << "on the press, the web site rather than the address shown";
    // The release completes the mouse action, so the check for commands that follows covers the
    // whole click.
    SendMessageA(link, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    EXPECT_TRUE(app.commands.empty()) << "the About box hears nothing of it";
    EXPECT_TRUE(IsWindowVisible(window));
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

// The ways out of the warning, as the dialog manager reports each: Close
// (and Escape) as Cancel, Enter as OK (the focus is on the support link, no
// push button), the close box as the system command.
struct WayOut {
  // Used only in the trace that names a failing combination.
  const char* name;
  UINT message;
  WPARAM wParam;
};
constexpr WayOut kWaysOut[] = {
    {"Close", WM_COMMAND, IDCANCEL},
    {"Enter", WM_COMMAND, IDOK},
    {"the close box", WM_SYSCOMMAND, SC_CLOSE},
};

TEST_F(PanelDialogTest, TheColourWarningHasItsThreeOutcomesWhicheverWayItIsClosed) {
  struct Case {
    int bits;
    bool fromMenu;
    bool shown;
    UINT posted;
  };
  const Case cases[] = {
      {32, false, false, 0},
      {24, false, true, command::kExitProgram},
      {16, false, true, command::kExitProgram},
      {32, true, true, 0},
      {16, true, true, 0},
  };
  for (const Case& c : cases) {
    for (const WayOut& way : kWaysOut) {
      SCOPED_TRACE(std::to_string(c.bits) + (c.fromMenu ? " from the menu, " : " at start-up, ") + way.name);
      const stand_in::ReportedDisplayDepth depth(c.bits);
      EXPECT_EQ(CColorSettingDlg::DueAtStartup(), c.bits < CColorSettingDlg::kRequiredBitsPerPixel);
      CColorSettingDlg warning;
      warning.SetOpenedFromMenu(c.fromMenu);
      bool shown = false;
      const INT_PTR result = ScriptedRun::Run(warning, [&](HWND window) {
        shown = true;
        PostMessageA(window, way.message, way.wParam, 0);
      });
      // The poll that would run the script comes after the self-posted Cancel.
      EXPECT_EQ(shown, c.shown);
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(TakePostedCommand(frame.GetSafeHwnd()), c.posted);
      EXPECT_TRUE(app.commands.empty()) << "posted, not sent";
    }
  }
}

TEST_F(PanelDialogTest, TheColourWarningOpensCentredAndItsSupportLinkOpensThePageAndLeavesItOpen) {
  const stand_in::ReportedDisplayDepth depth(16);
  stand_in::OpenedAddresses().clear();
  CColorSettingDlg warning;
  const INT_PTR result = ScriptedRun::Run(warning, [&](HWND window) {
    RECT own{};
    RECT desktop{};
    GetWindowRect(window, &own);
    GetWindowRect(GetDesktopWindow(), &desktop);
    // Compared exactly, without the two pixels of tolerance that ExpectCentredOnTheDesktop allows.
    EXPECT_EQ(own.left, (desktop.left + desktop.right) / 2 - (own.right - own.left) / 2);
    EXPECT_EQ(own.top, (desktop.top + desktop.bottom) / 2 - (own.bottom - own.top) / 2);
    const HWND link = GetDlgItem(window, IDC_COLOR_SUPPORT_LINK);
    EXPECT_EQ(TextOf(link), kSupportPageAddress) << "the link shows the address it opens";
    // Opening the support page must not count as a way out, so the window is still visible
    // afterwards and has to be closed by the posted Cancel.
    Click(window, IDC_COLOR_SUPPORT_LINK);
    EXPECT_EQ(stand_in::OpenedAddresses(), std::vector<std::string>{kSupportPageAddress});
    EXPECT_TRUE(IsWindowVisible(window));
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
  // SetOpenedFromMenu was not called, so the warning behaves as at start-up, and at 16 bits
  // closing it posts the exit command even after the link was used.
  EXPECT_EQ(TakePostedCommand(frame.GetSafeHwnd()), command::kExitProgram);
}

}  // namespace
