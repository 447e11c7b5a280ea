#pragma once

#include "FrameWnd.h"

// The hidden main window: target of every command, carrier of the title by
// which a second copy of the program finds this one.
class CMainFrame : public fw::CFrameWnd {
 public:
  // Creates the frame hidden at 0, 0 with size 0 x 0, titled kMainFrameTitle.
  [[nodiscard]] bool Create();
};
