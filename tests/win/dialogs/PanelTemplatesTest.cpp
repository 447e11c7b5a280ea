/*
 * Holds the four kinds of facts a panel's template is checked for, namely its frame, font,
 * controls and styles, as a table, and runs one parameterised test over each row. Every row pairs
 * a dialog with its full control list, and the pair goes to ExpectTemplate unchanged, so a new
 * panel needs only a new row. A separate test reads the bitmap resources straight out of the
 * running executable and compares their headers with known sizes. No window is opened here; both
 * tests look only at resource data.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "AboutIds.h"
#include "ChangeShapeIds.h"
#include "ColorSettingIds.h"
#include "ExpectedTemplate.h"
#include "GreetingIds.h"
#include "OptionsIds.h"
#include "PanelArtIds.h"

namespace {

// A panel's dialog and its controls, one case of the template test.
struct PanelTemplate {
  // Filled in the order id, caption, width, height, font name. The id also ends up in the test's
  // name, so it has to differ from row to row.
  ExpectedDialog dialog;
  std::vector<ExpectedControl> controls;
};

// Shared by the text links and by the picture Close buttons. BS_OWNERDRAW is a button type and not
// a flag, so it replaces BS_PUSHBUTTON and the like and can't be combined with them.
constexpr DWORD kLink = BS_OWNERDRAW | WS_TABSTOP;

// Each control reads id, window class, text, style, then x, y, width and height in dialog units.
// An optional last value lists styles that must be absent, as for the shape list. Controls with id
// -1 share that id, so it can't tell one from another. Captions and texts are exact, down to the
// trailing spaces in "Options   " and the double spaces between sentences. A text such as "#162"
// on an SS_BITMAP or SS_ICON static is the Win32 way of naming an image by its resource number.
const PanelTemplate kPanels[] = {
    {{IDD_CHANGE_SHAPE, "Change Shape", 262, 222, "Microsoft Sans Serif"},
     {
         {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 205, 7, 50, 14},
         {IDCANCEL, "Button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 205, 24, 50, 14},
         {IDC_SHAPE_INSTRUCTION, "Static", "Select a new shape by clicking the listbox.", SS_LEFT, 25, 25,
          173, 10},
         {IDC_SHAPE_LIST, "ListBox", "",
          LBS_OWNERDRAWFIXED | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 21, 56, 218, 111,
          // Unsorted, with no strings: the rows are thumbnails in search order.
          LBS_SORT | LBS_HASSTRINGS | LBS_OWNERDRAWVARIABLE},
         {IDC_SHAPE_HINT, "Static", "Get more colors and shapes from the website.", SS_LEFT, 25, 181, 219,
          10},
         {IDC_SHAPE_DOWNLOAD, "Button", "Click Here", BS_DEFPUSHBUTTON | WS_TABSTOP, 204, 197, 50, 14},
     }},
    {{IDD_OPTIONS, "Options   ", 291, 163, "MS Shell Dlg"},
     {
         {IDC_OPTIONS_PICTURE, "Static", "#162", SS_BITMAP, 0, 0, 291, 92},
         {IDC_OPTIONS_SEND_TO_FRIEND, "Button", "", kLink, 35, 102, 86, 9},
         {IDC_OPTIONS_CHANGE_SHAPE, "Button", "", kLink, 35, 117, 86, 9},
         {IDC_OPTIONS_CHANGE_RATE, "Button", "", kLink, 35, 131, 86, 9},
         {IDC_OPTIONS_CHANGE_APPEARANCE, "Button", "", kLink, 35, 145, 86, 9},
         {IDC_OPTIONS_SPECIAL_MODES, "Button", "", kLink, 136, 102, 86, 9},
         {IDC_OPTIONS_HOW_TO_BREATHE, "Button", "", kLink, 136, 118, 86, 9},
         {IDC_OPTIONS_ABOUT, "Button", "", kLink, 136, 132, 86, 9},
         {IDC_OPTIONS_WEBSITE, "Button", "", kLink, 136, 145, 86, 9},
         {IDC_OPTIONS_EXIT, "Button", "", kLink, 230, 102, 50, 9},
         {IDC_PICTURE_CLOSE, "Button", "Close", kLink, 234, 140, 50, 14},
     }},
    {{IDD_GREETING, "Welcome to Halcyra anxiety rescue", 317, 172, "MS Shell Dlg"},
     {
         {-1, "Static", "#174", SS_BITMAP | SS_CENTERIMAGE, 7, 7, 42, 40},
         {IDC_GREETING_ANXIETY_HEADING, "Static", "To reduce anxiety and panic:", SS_LEFT, 68, 15, 112, 9},
         {-1, "Static",
          "Breathe in and Breathe out with the movement of the shape on your screen below.  Follow the "
          "shape.  "
          "Breathe - Slow - Deep - Easy.",
          SS_LEFT, 68, 24, 230, 18},
         {IDC_GREETING_CONTROLS_HEADING, "Static", "To access the controls:", SS_LEFT, 68, 50, 129, 10},
         {-1, "Static", "Double-click the Halcyra icon in the lower right corner of your screen.", SS_LEFT,
          68, 59, 231, 12},
         {IDC_GREETING_SEE_HOW_HEADING, "Static", "To SEE HOW to breathe:", SS_LEFT, 68, 81, 98, 9},
         {IDC_GREETING_CLICK_HERE, "Button", "", kLink, 168, 81, 39, 9},
         {IDC_GREETING_TIPS_HEADING, "Static", "Tips:", SS_LEFT, 34, 106, 19, 8},
         {-1, "Static",
          "Find the breathing rate and appearance that work best for you.  Try different shapes.  Explore "
          "Special "
          "Modes for increased effectiveness.  Use to reduce the symptoms of stress and anxiety.",
          SS_LEFT, 33, 116, 263, 29},
         {IDC_GREETING_DONT_SHOW, "Button", "Don't show again", BS_AUTOCHECKBOX | WS_TABSTOP, 9, 152, 89, 11},
         {IDC_PICTURE_CLOSE, "Button", "Close", kLink, 260, 151, 50, 14},
     }},
    {{IDD_ABOUT, "About Halcyra", 297, 106, "MS Shell Dlg"},
     {
         {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 240, 7, 50, 16},
         {-1, "Static", "#128", SS_ICON, 11, 17, 20, 20},
         {IDC_ABOUT_TITLE, "Static", "Halcyra anxiety rescue", SS_LEFT, 45, 29, 152, 19},
         {IDC_ABOUT_TRADEMARK, "Static", "TM", SS_LEFT, 200, 31, 15, 15},
         {IDC_ABOUT_VERSION, "Static", "Version 3.0.5", SS_LEFT, 45, 50, 109, 8},
         {-1, "Static",
          "Copyright (C) 2026 Stillwave.  All rights reserved.\nA breathing aid; it does not replace the "
          "advice of a "
          "doctor.",
          SS_LEFT, 45, 66, 241, 18},
         {IDC_ABOUT_WEB_LINK, "Button", "", kLink, 186, 90, 104, 9},
     }},
    {{IDD_COLOR_SETTING, "Color Setting", 261, 94, "MS Shell Dlg"},
     {
         {-1, "Static",
          "The setting for color quality on your display/screen is too low.  Halcyra requires 32-bit color.",
          SS_LEFT, 16, 16, 231, 18},
         {-1, "Static", "Please open your Display Properties dialog and change to 32-bit color. ", SS_LEFT,
          16, 46, 230, 9},
         {-1, "Static", "For assistance go to", SS_LEFT, 16, 55, 66, 9},
         {IDC_COLOR_SUPPORT_LINK, "Button", "", kLink, 84, 55, 139, 9},
         {IDCANCEL, "Button", "Close", BS_PUSHBUTTON | WS_TABSTOP, 204, 73, 50, 14},
     }},
};

// Adds no state of its own; it exists to give the test its parameter type.
class PanelTemplateTest : public ::testing::TestWithParam<PanelTemplate> {};

TEST_P(PanelTemplateTest, HoldsEveryControlWithItsIdTextStyleAndCell) {
  ExpectTemplate(GetParam().dialog, GetParam().controls);
}

// ValuesIn makes one test per row, so a mismatch in one panel doesn't keep the others from
// running.
INSTANTIATE_TEST_SUITE_P(Panels, PanelTemplateTest, ::testing::ValuesIn(kPanels),
                         [](const ::testing::TestParamInfo<PanelTemplate>& panel) {
                           // GoogleTest accepts only letters, digits and underscores in a test
                           // name and needs each name to be unique. The captions contain spaces,
                           // so the numeric id is used instead.
                           return "Dialog" + std::to_string(panel.param.dialog.id);
                         });

// The sizes are pixels, while the table above uses dialog units. At base units of 6 by 13 pixels,
// the 291 by 92 options picture comes to 436.5 by 149.5, which rounds to 437 by 150, and a 50 by
// 14 Close button comes to 75 by 22.75, rounded to 75 by 23.
TEST(PanelArtTest, ThePicturesHaveTheirSizesAndDepths) {
  struct Expected {
    // Either real text or an integer packed into a pointer by MAKEINTRESOURCEA. The packed kind
    // points at no string, so never print or dereference this field.
    const char* name;
    int width, height, bits;
  };
  const Expected pictures[] = {
      {MAKEINTRESOURCEA(IDB_OPTIONS_BANNER), 437, 150, 24},
      {MAKEINTRESOURCEA(IDB_GREETING_MARK), 60, 60, 24},
      {"CLOSEU", 75, 23, 4},
      {"CLOSED", 75, 23, 4},
      {"CLOSEF", 75, 23, 4},
      {"CLOSEX", 75, 23, 4},
  };
  for (const Expected& picture : pictures) {
    // A null module means the executable itself, so the pictures must be linked into the test
    // program. The type is spelled out with the A macro because RT_BITMAP turns into a wide
    // pointer in a UNICODE build and would not fit FindResourceA.
    const HRSRC resource = FindResourceA(nullptr, picture.name, MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    ASSERT_NE(resource, nullptr);
    // A bitmap resource is stored without the BITMAPFILEHEADER of a .bmp file, so its data begins
    // directly with the info header. Resource memory belongs to the module and needs no release.
    const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, resource)));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->biWidth, picture.width);
    // A negative biHeight marks a top-down bitmap, so this comparison also requires the rows to be
    // stored bottom-up.
    EXPECT_EQ(header->biHeight, picture.height);
    EXPECT_EQ(header->biBitCount, picture.bits);
  }
}

}  // namespace
