#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>

#include "DialogTemplate.h"

// What a dialog's built template must hold, control by control, in tab order.
struct ExpectedControl {
  int id;
  const char* className;
  const char* text;
  DWORD style;  // what must be set beyond the class's own defaults
  short x, y, cx, cy;
  DWORD absent = 0;  // styles that must not be set
};

struct ExpectedDialog {
  int id;
  const char* caption;
  short cx, cy;
  const char* fontFace = "MS Shell Dlg";
};

// Reads the dialog's template back from this executable and compares its
// caption, font, size, frame and every control's id, class, text, style and
// cell with the table.
inline void ExpectTemplate(const ExpectedDialog& expectedDialog, std::span<const ExpectedControl> expected) {
  const std::optional<DialogTemplate> dialog = LoadDialogTemplate(expectedDialog.id);
  ASSERT_TRUE(dialog.has_value()) << expectedDialog.id;
  EXPECT_EQ(dialog->caption, expectedDialog.caption);
  EXPECT_EQ(dialog->fontFace, expectedDialog.fontFace);
  EXPECT_EQ(dialog->pointSize, 8);
  EXPECT_EQ(dialog->cx, expectedDialog.cx);
  EXPECT_EQ(dialog->cy, expectedDialog.cy);
  EXPECT_EQ(dialog->style & (DS_MODALFRAME | WS_CAPTION | WS_SYSMENU),
            DWORD{DS_MODALFRAME | WS_CAPTION | WS_SYSMENU});
  ASSERT_EQ(dialog->controls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const ControlTemplate& control = dialog->controls[i];
    SCOPED_TRACE(::testing::Message() << "control " << i << " \"" << expected[i].text << '"');
    EXPECT_EQ(control.id, expected[i].id);
    EXPECT_STRCASEEQ(control.className.c_str(), expected[i].className);
    EXPECT_EQ(control.text, expected[i].text);
    EXPECT_EQ(control.style & expected[i].style, expected[i].style);
    EXPECT_EQ(control.style & 0xF & ~expected[i].style, 0u) << "the control's kind";
    EXPECT_EQ(control.style & expected[i].absent, 0u);
    EXPECT_EQ((std::array<short, 4>{control.x, control.y, control.cx, control.cy}),
              (std::array<short, 4>{expected[i].x, expected[i].y, expected[i].cx, expected[i].cy}));
  }
}
