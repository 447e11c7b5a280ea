// The least a Win32 program does to show one layered window: one class, one
// window, one 400 x 40 picture handed to UpdateLayeredWindow, then shown; it
// runs until it is ended. What the pacer's start-up is set against.

#include <windows.h>

#include <cstdint>
#include <vector>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  constexpr int kWidth = 400;
  constexpr int kHeight = 40;
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "HalcyraMinimalLayeredCls";
  RegisterClassA(&windowClass);
  const HWND window = CreateWindowExA(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_TOPMOST,
                                      windowClass.lpszClassName, "", WS_POPUP, 0, 0, kWidth, kHeight, nullptr,
                                      nullptr, instance, nullptr);
  const HDC memory = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  const std::vector<uint32_t> pixels(kWidth * kHeight, 0xC0306090u);
  SetBitmapBits(bitmap, kWidth * kHeight * 4, pixels.data());
  POINT position = {760, 1000};
  SIZE size = {kWidth, kHeight};
  POINT source = {0, 0};
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 128, AC_SRC_ALPHA};
  UpdateLayeredWindow(window, nullptr, &position, &size, memory, &source, 0, &blend, ULW_ALPHA);
  ShowWindow(window, SW_SHOWNA);
  MSG message = {};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return 0;
}
