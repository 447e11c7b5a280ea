#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <thread>

#include "TestWindows.h"

// A console display state as the system reports it, in a record of the
// setting's own size.
struct DisplayStateSetting {
  GUID powerSetting;
  DWORD dataLength;
  DWORD state;
};

// Sends as the system sends its power broadcasts: from another thread, while
// this one takes the message in its loop. Bounded by the send's timeout.
inline LRESULT SendFromAnotherThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  constexpr UINT kTimeoutMs = 5000;
  std::atomic<bool> done = false;
  DWORD_PTR answer = 0;
  std::thread sender([&] {
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kTimeoutMs, &answer);
    done = true;
  });
  while (!done) DispatchMessagesForAWhile(10);
  sender.join();
  return static_cast<LRESULT>(answer);
}

// A power-setting record sent to frame as the system sends it.
inline LRESULT SendDisplayState(HWND frame, const GUID& setting, DWORD dataLength, DWORD state) {
  DisplayStateSetting record{setting, dataLength, state};
  static_assert(offsetof(DisplayStateSetting, state) == offsetof(POWERBROADCAST_SETTING, Data));
  return SendFromAnotherThread(frame, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE,
                               reinterpret_cast<LPARAM>(&record));
}
