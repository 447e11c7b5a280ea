#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "AnimWnd.h"
#include "DibTarget.h"

namespace {

constexpr uint32_t kCleared = 0;

// The top left size.cx x size.cy pixels of bitmap: a pacer squeezed into the
// work area fills only part of its back buffer.
std::vector<uint32_t> BitmapPixels(HBITMAP bitmap, SIZE size) {
  BITMAP info = {};
  GetObjectA(bitmap, sizeof info, &info);
  std::vector<uint32_t> all(static_cast<size_t>(info.bmWidth) * info.bmHeight);
  GetBitmapBits(bitmap, static_cast<LONG>(all.size() * sizeof all[0]), all.data());
  std::vector<uint32_t> pixels;
  for (int row = 0; row < size.cy && row < info.bmHeight; ++row) {
    const auto start = all.begin() + static_cast<ptrdiff_t>(row) * info.bmWidth;
    pixels.insert(pixels.end(), start, start + std::min<LONG>(size.cx, info.bmWidth));
  }
  return pixels;
}

// What the screen shows where the window lies: the window's pixels over the
// desktop.
std::vector<uint32_t> ScreenPixels(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  DibTarget copy(width, height, kCleared);
  const HDC screen = GetDC(nullptr);
  BitBlt(copy.Dc(), 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  return copy.Pixels();
}

// The window given its whole back buffer again, as every tick did before it
// presented only what changed.
void PresentWhole(CAnimWnd& window, BYTE opacity) {
  RECT rect = {};
  GetWindowRect(window.Handle(), &rect);
  POINT position = {rect.left, rect.top};
  SIZE size = {rect.right - rect.left, rect.bottom - rect.top};
  POINT source = {0, 0};
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA};
  UpdateLayeredWindow(window.Handle(), nullptr, &position, &size, window.MemoryDC(), &source, 0, &blend,
                      ULW_ALPHA);
}

// How many pixels differ, and where the first one is.
std::string Differences(const std::vector<uint32_t>& actual, const std::vector<uint32_t>& expected) {
  if (actual.size() != expected.size())
    return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size());
  size_t count = 0;
  size_t first = 0;
  for (size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] == expected[i]) continue;
    if (count++ == 0) first = i;
  }
  return count == 0 ? "" : std::to_string(count) + " pixels, the first at index " + std::to_string(first);
}

class PresentChangesTest : public ::testing::TestWithParam<const char*> {};

// Over a whole breath, holds included, the back buffer holds each frame as a
// whole draw gives it, and the screen shows what a whole present of it shows.
TEST_P(PresentChangesTest, EveryTickLeavesThePixelsOfAWholePresent) {
  const std::string path = std::string(SHIPPED_PACERS_DIR "/") + GetParam() + ".aad";
  CAnimation shown;
  CAnimation reference;
  ASSERT_EQ(shown.Load(path.c_str()), 1) << path;
  ASSERT_EQ(reference.Load(path.c_str()), 1);
  constexpr BYTE kOpaque = 255;
  for (const float scale : {1.0f, 2.5f, 5.0f}) {
    CAnimWnd window;
    ASSERT_EQ(window.Create(GetModuleHandleA(nullptr)), 1);
    window.SetOpacity(kOpaque);
    window.SetScale(scale, scale);
    shown.SetFramePosition(0);
    reference.SetFramePosition(0);
    ASSERT_EQ(window.Play(&shown), 1);
    int width = 0;
    int height = 0;
    window.PlaceX(nullptr, &width);
    window.PlaceY(nullptr, &height);
    const SIZE size = {width, height};
    DibTarget whole(width, height, kCleared);
    reference.DrawNextFrame(whole.Dc(), size);
    const int ticks = 2 * static_cast<int>(shown.FrameCount());
    for (int tick = 1; tick <= ticks; ++tick) {
      SendMessageA(window.Handle(), WM_TIMER, kPhaseTimerId, 0);
      reference.DrawNextFrame(whole.Dc(), size);
      const std::string at = "scale " + std::to_string(scale) + ", tick " + std::to_string(tick);
      ASSERT_EQ(Differences(BitmapPixels(window.Bitmap(), size), whole.Pixels()), "")
          << at << ": back buffer";
      const std::vector<uint32_t> afterTick = ScreenPixels(window.Handle());
      PresentWhole(window, kOpaque);
      ASSERT_EQ(Differences(afterTick, ScreenPixels(window.Handle())), "") << at << ": screen";
    }
    window.Destroy();
    MSG quit = {};
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedPacers, PresentChangesTest,
                         ::testing::Values("long blue bar", "teal circle", "rising wave", "lilac flower",
                                           "amber rings"),
                         [](const ::testing::TestParamInfo<const char*>& pacer) {
                           std::string name = pacer.param;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
