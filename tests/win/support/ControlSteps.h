#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

// What a user does to a dialog's controls, as the controls report it: shared
// by the dialog tests and the application's flow tests.

inline std::string TextOf(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

inline std::string ItemText(HWND dialog, int id) { return TextOf(GetDlgItem(dialog, id)); }

// The text of a box changes as typing changes it: the box reports it.
inline void TypeInto(HWND dialog, int id, const char* text) { SetWindowTextA(GetDlgItem(dialog, id), text); }

// Selects the whole text of a box, then types one key: the edit control puts
// the character in itself and reports the change, as under the keyboard.
inline void TypeKeyOverAll(HWND dialog, int id, char key) {
  const HWND box = GetDlgItem(dialog, id);
  SendMessageA(box, EM_SETSEL, 0, -1);
  SendMessageA(box, WM_CHAR, static_cast<unsigned char>(key), 1);
}
inline void TypeKey(HWND dialog, int id, char key) {
  SendMessageA(GetDlgItem(dialog, id), WM_CHAR, static_cast<unsigned char>(key), 1);
}

// A click as the mouse makes it: the button takes the focus first, so the
// box being typed in is left.
inline void Click(HWND dialog, int id) { SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0); }

inline int SliderPosition(HWND dialog, int id) {
  return static_cast<int>(SendDlgItemMessageA(dialog, id, TBM_GETPOS, 0, 0));
}

inline void SlideTo(HWND dialog, int id, int position, WORD code) {
  const HWND slider = GetDlgItem(dialog, id);
  SendMessageA(slider, TBM_SETPOS, TRUE, position);
  SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(slider));
}

// The slider's thumb dragged to position with the mouse: the slider takes the
// focus, and the dialog hears the move as the trackbar reports it.
inline void DragSlider(HWND dialog, int id, int position) {
  SetFocus(GetDlgItem(dialog, id));
  SlideTo(dialog, id, position, TB_THUMBPOSITION);
}

// A key pressed and released in the control, which takes the focus first;
// posted, so the dialog's own loop handles it as it handles the keyboard.
inline void PressKeyIn(HWND dialog, int control, WPARAM key) {
  const HWND window = GetDlgItem(dialog, control);
  SetFocus(window);
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

// Enter in the box: the default button ends the dialog.
inline void PressEnterIn(HWND dialog, int box) { PressKeyIn(dialog, box, VK_RETURN); }
