#include <gtest/gtest.h>
#include <windows.h>

#include "Dpi.h"
#include "TestDpi.h"

namespace {

// A window of its own, gone with the object.
class PlainWindow {
 public:
  PlainWindow()
      : window_(
            CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr, nullptr, nullptr)) {}
  ~PlainWindow() { DestroyWindow(window_); }
  PlainWindow(const PlainWindow&) = delete;
  PlainWindow& operator=(const PlainWindow&) = delete;

  HWND Get() const { return window_; }

 private:
  HWND window_;
};

TEST(DpiTest, LengthsScaleByTheWindowsDpiOverNinetySix) {
  // As the program's manifest declares it: a process unaware of DPI is told
  // 96 whatever the display's.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const PlainWindow window;
  ASSERT_NE(window.Get(), nullptr);

  const UINT dpi = PrefixDpi();
  EXPECT_EQ(fw::WindowDpi(window.Get()), dpi);
  EXPECT_EQ(fw::ScaleForWindow(window.Get(), 96), static_cast<int>(dpi));
  // Rounded to the nearest pixel: 13 at 144 DPI is 19.5, shown as 20.
  EXPECT_EQ(fw::ScaleForWindow(window.Get(), 13), (13 * static_cast<int>(dpi) + 48) / 96);
  EXPECT_EQ(fw::ScaleForWindow(window.Get(), 0), 0);
}

TEST(DpiTest, WithoutAWindowLengthsStayAsGiven) {
  EXPECT_EQ(fw::WindowDpi(nullptr), static_cast<UINT>(USER_DEFAULT_SCREEN_DPI));
  EXPECT_EQ(fw::ScaleForWindow(nullptr, 13), 13);
}

}  // namespace
