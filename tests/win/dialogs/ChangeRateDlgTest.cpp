#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChangeRateDlg.h"
#include "ChangeRateIds.h"
#include "CommandIds.h"
#include "ExpectedTemplate.h"
#include "FrameWnd.h"
#include "Scoped.h"
#include "ScriptedDialog.h"
#include "TestWindows.h"
#include "WinApp.h"

namespace {

// Stands in for the application: records each command with the rate its
// handler reads from the open dialog, and gives the dialog the focus back as
// an apply does.
class PreviewRecordingApp : public fw::CWinApp {
 public:
  CChangeRateDlg* openDialog = nullptr;
  std::vector<std::pair<UINT, std::int32_t>> commands;

  bool OnCommand(UINT id) override {
    commands.emplace_back(id, openDialog->GetRateHundredths());
    SetFocus(nullptr);
    openDialog->TakeFocus();
    return true;
  }
};

class TestFrame : public fw::CFrameWnd {};

std::string TextOf(HWND window) {
  char text[64] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

int SliderPosition(HWND dialog) {
  return static_cast<int>(SendDlgItemMessageA(dialog, IDC_RATE_SLIDER, TBM_GETPOS, 0, 0));
}

void Type(HWND dialog, const char* text) { SetWindowTextA(GetDlgItem(dialog, IDC_RATE_BOX), text); }

// The focus moves from the rate box to the slider.
void LeaveTheBox(HWND dialog) {
  SetFocus(GetDlgItem(dialog, IDC_RATE_BOX));
  SetFocus(GetDlgItem(dialog, IDC_RATE_SLIDER));
}

void SlideTo(HWND dialog, int position, WORD code) {
  const HWND slider = GetDlgItem(dialog, IDC_RATE_SLIDER);
  SendMessageA(slider, TBM_SETPOS, TRUE, position);
  SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(slider));
}

void Close(HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); }

class ChangeRateDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
  }

  void SetUp() override {
    ASSERT_TRUE(frame.Create("ChangeRateTestFrame", "Change Rate Test Frame"));
    app.SetMainWnd(&frame);
    app.openDialog = &dialog;
  }

  void TearDown() override {
    if (frame.GetSafeHwnd() != nullptr) DestroyWindow(frame.GetSafeHwnd());
    // The frame's end posts the quit message, which would end the next modal loop.
    while (TakeQuitCode() != kNoQuitCode) {
    }
  }

  PreviewRecordingApp app;
  TestFrame frame;
  CChangeRateDlg dialog;
};

TEST_F(ChangeRateDialogTest, OpensCentredWithTheRateShownTheSliderAtItAndTheHeadingEmphasised) {
  dialog.SetRateHundredths(755);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    EXPECT_EQ(TextOf(window), "Change Rate");
    RECT client{};
    GetClientRect(window, &client);
    RECT units{0, 0, 329, 147};
    MapDialogRect(window, &units);
    EXPECT_EQ(client.right, units.right);
    EXPECT_EQ(client.bottom, units.bottom);

    RECT own{};
    RECT desktop{};
    GetWindowRect(window, &own);
    GetWindowRect(GetDesktopWindow(), &desktop);
    EXPECT_LE(std::abs((own.left + own.right) - (desktop.left + desktop.right)), 2);
    EXPECT_LE(std::abs((own.top + own.bottom) - (desktop.top + desktop.bottom)), 2);

    const HWND box = GetDlgItem(window, IDC_RATE_BOX);
    EXPECT_EQ(TextOf(box), "7.5");
    EXPECT_EQ(SliderPosition(window), 750);
    EXPECT_EQ(SendDlgItemMessageA(window, IDC_RATE_SLIDER, TBM_GETRANGEMIN, 0, 0), 500);
    EXPECT_EQ(SendDlgItemMessageA(window, IDC_RATE_SLIDER, TBM_GETRANGEMAX, 0, 0), 1200);
    EXPECT_EQ(dialog.GetRateHundredths(), 750);
    EXPECT_EQ(GetFocus(), box) << "the first tab stop has the focus";

    const auto dialogFont = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    const auto headingFont =
        reinterpret_cast<HFONT>(SendDlgItemMessageA(window, IDC_RATE_HEADING, WM_GETFONT, 0, 0));
    ASSERT_NE(headingFont, dialogFont);
    LOGFONTA dialogLog{};
    LOGFONTA headingLog{};
    GetObjectA(dialogFont, sizeof dialogLog, &dialogLog);
    GetObjectA(headingFont, sizeof headingLog, &headingLog);
    TEXTMETRICA metrics{};
    {
      const fw::ScopedGetDC dc(window);
      const fw::ScopedSelectObject selected(dc.Get(), dialogFont);
      GetTextMetricsA(dc.Get(), &metrics);
    }
    EXPECT_EQ(headingLog.lfWeight, 600);
    EXPECT_EQ(headingLog.lfHeight, metrics.tmHeight + 1);
    EXPECT_STREQ(headingLog.lfFaceName, dialogLog.lfFaceName);
    EXPECT_EQ(headingLog.lfCharSet, dialogLog.lfCharSet);
    EXPECT_EQ(headingLog.lfItalic, 0);

    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeRateDialogTest, TextChangesRunTheChangeRuleAndLeavingTheBoxRunsTheLeaveRule) {
  dialog.SetRateHundredths(750);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    const HWND box = GetDlgItem(window, IDC_RATE_BOX);
    Type(window, "13");
    EXPECT_EQ(TextOf(box), "13");
    EXPECT_EQ(dialog.GetRateHundredths(), 1300);
    EXPECT_EQ(SliderPosition(window), 750);
    LeaveTheBox(window);
    EXPECT_EQ(TextOf(box), "12.0");
    EXPECT_EQ(dialog.GetRateHundredths(), 1200);
    EXPECT_EQ(SliderPosition(window), 1200);

    Type(window, "200");
    EXPECT_EQ(TextOf(box), "12.00");
    EXPECT_EQ(dialog.GetRateHundredths(), 1200);

    Type(window, "9");
    EXPECT_EQ(dialog.GetRateHundredths(), 900);
    EXPECT_EQ(SliderPosition(window), 1200);
    LeaveTheBox(window);
    EXPECT_EQ(SliderPosition(window), 900);

    Type(window, "");
    EXPECT_EQ(TextOf(box), "5.0");
    EXPECT_EQ(dialog.GetRateHundredths(), 500);
    Close(window);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeRateDialogTest, SliderNotificationsRunTheSliderRule) {
  dialog.SetRateHundredths(740);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    const HWND box = GetDlgItem(window, IDC_RATE_BOX);
    std::vector<std::string> shown;
    for (int position = 741; position <= 757; ++position) {
      SlideTo(window, position, TB_LINEDOWN);
      if (shown.empty() || shown.back() != TextOf(box)) shown.push_back(TextOf(box));
    }
    SlideTo(window, 757, TB_ENDTRACK);
    EXPECT_EQ(shown, (std::vector<std::string>{"7.4", "7.5"}));
    EXPECT_EQ(dialog.GetRateHundredths(), 757);

    SlideTo(window, 845, TB_THUMBTRACK);
    EXPECT_EQ(TextOf(box), "8.4");
    SlideTo(window, 845, TB_ENDTRACK);
    EXPECT_EQ(dialog.GetRateHundredths(), 845);
    Close(window);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeRateDialogTest, PreviewSendsItsCommandToTheMainWindowBeforeTheClickReturns) {
  dialog.SetRateHundredths(750);
  const INT_PTR result = ScriptedRun::Run(dialog, [this](HWND window) {
    Type(window, "10");
    SendDlgItemMessageA(window, IDC_RATE_PREVIEW, BM_CLICK, 0, 0);
    using Command = std::pair<UINT, std::int32_t>;
    EXPECT_EQ(app.commands, std::vector<Command>{Command(command::kPreviewRate, 1000)});
    EXPECT_TRUE(IsWindowVisible(window)) << "the dialog stays open";
    EXPECT_TRUE(IsChild(window, GetFocus())) << "the focus came back";
    Close(window);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeRateDialogTest, EnterWithARateAboveTheLimitInTheBoxEndsWithOkAndTheClampedRate) {
  dialog.SetRateHundredths(750);
  const INT_PTR result = ScriptedRun::Run(dialog, [](HWND window) {
    const HWND box = GetDlgItem(window, IDC_RATE_BOX);
    SetFocus(box);
    Type(window, "13");
    PostMessageA(box, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageA(box, WM_KEYUP, VK_RETURN, 0xC0000001);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.GetRateHundredths(), 1200);
}

TEST(ChangeRateTemplateTest, HoldsEveryControlWithItsIdTextStyleAndCell) {
  const ExpectedControl expected[] = {
      {IDC_RATE_HEADING, "Static", "Breathing Rate", SS_LEFT, 32, 15, 92, 14},
      {-1, "Static",
       "The breathing rate is measured in breaths per minute (BPM).  Move the slider or enter a numeric "
       "value.",
       SS_LEFT, 31, 37, 201, 18},
      {IDC_RATE_BOX, "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 250, 53, 27, 13},
      {-1, "Static", "BPM", SS_LEFT, 282, 55, 16, 8},
      {IDC_RATE_SLIDER, TRACKBAR_CLASSA, "", TBS_HORZ | TBS_BOTH | TBS_NOTICKS | WS_TABSTOP, 34, 71, 265, 15},
      {-1, "Static", "(slow)", SS_LEFT, 14, 73, 20, 8},
      {-1, "Static", "(fast)", SS_LEFT, 300, 73, 20, 8},
      {-1, "Static", "Relaxation zone", SS_LEFT, 108, 90, 54, 8},
      {-1, "Static", "Stimulation zone", SS_LEFT, 245, 91, 55, 8},
      {IDC_RATE_PREVIEW, "Button", "Preview", BS_PUSHBUTTON | WS_TABSTOP, 133, 121, 50, 14},
      {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 189, 121, 50, 14},
      {IDCANCEL, "Button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 245, 121, 50, 14},
  };
  ExpectTemplate({IDD_CHANGE_RATE, "Change Rate", 329, 147}, expected);
}

}  // namespace
