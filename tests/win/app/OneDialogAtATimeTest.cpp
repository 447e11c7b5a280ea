#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <ostream>
#include <string>

#include "CommandIds.h"
#include "DialogSteps.h"
#include "FlowTestSupport.h"

namespace {

// A dialog of the program, as the command that opens it and its caption.
struct DialogCase {
  UINT command;
  const char* title;
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.title; }

// A flood of requests, as a tool that posts them in a loop sends them.
constexpr int kFlood = 100;

class OneDialogAtATimeTest : public DialogFlowTest, public ::testing::WithParamInterface<DialogCase> {
 protected:
  void Post(int times) const {
    for (int i = 0; i < times; ++i) PostMessageA(frame.GetSafeHwnd(), WM_COMMAND, GetParam().command, 0);
  }
};

// Closes every dialog of this thread with the caption, however many opened.
void CancelEvery(const char* caption) {
  struct Search {
    const char* caption;
  } search{caption};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) {
        char text[128] = {};
        GetWindowTextA(window, text, sizeof text);
        if (std::string(text) == reinterpret_cast<Search*>(data)->caption)
          PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
}

// Each step runs once the queue is empty, as the steps' timer only fires
// then: every request posted before it has been handled.
TEST_P(OneDialogAtATimeTest, AskedForAgainAndThenInAFloodTheOpenDialogComesForwardAndStaysTheOnlyOne) {
  const char* title = GetParam().title;
  HWND first = nullptr;
  int openAfterSecond = 0;
  int openAfterFlood = 0;
  DialogSteps steps;
  steps
      .Then(DialogSteps::Titled(title),
            [&](HWND dialog) {
              first = dialog;
              Post(1);
            })
      .Then(DialogSteps::Titled(title),
            [&](HWND) {
              openAfterSecond = OpenDialogsTitled(title);
              EXPECT_EQ(GetForegroundWindow(), first) << "the open one came forward";
              // Dialogs that nest already would nest a hundred deep.
              if (openAfterSecond == 1)
                Post(kFlood);
              else
                CancelEvery(title);
            })
      .Then(DialogSteps::Titled(title), [&](HWND) {
        openAfterFlood = OpenDialogsTitled(title);
        CancelEvery(title);
      });
  Run(GetParam().command, steps);
  EXPECT_EQ(openAfterSecond, 1);
  EXPECT_EQ(openAfterFlood, 1);
  EXPECT_EQ(OpenDialogsTitled(title), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, OneDialogAtATimeTest,
                         ::testing::Values(DialogCase{command::kChangeRate, "Change Rate"},
                                           DialogCase{command::kSpecialModes, "Special Modes"},
                                           DialogCase{command::kYourSpecialMode, "Your Special Mode"},
                                           DialogCase{command::kChangeAppearance, "Change Appearance"},
                                           DialogCase{command::kChangeShape, "Change Shape"},
                                           DialogCase{command::kOptions, "Options   "},
                                           DialogCase{command::kGreeting,
                                                      "Welcome to Halcyra anxiety rescue"},
                                           DialogCase{command::kAbout, "About Halcyra"},
                                           DialogCase{command::kColorSetting, "Color Setting"},
                                           DialogCase{command::kSavePattern, "Save Pattern"},
                                           DialogCase{command::kBreathingSession, "Breathing Session"},
                                           DialogCase{command::kPreferences, "Preferences"}),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.title))
                             if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
                           return name;
                         });

}  // namespace
