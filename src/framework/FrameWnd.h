#pragma once

#include "FrameworkCommandIds.h"
#include "Wnd.h"

namespace fw {

// The framework's exit command: the frame closes when it receives it.
constexpr UINT kAppExitCommand = FW_ID_APP_EXIT;

// A top-level frame. Commands it does not handle go to the application
// object; its destruction posts the quit message, which ends the message loop.
class CFrameWnd : public CWnd {
 public:
  [[nodiscard]] bool Create(const char* className, const char* title);

 protected:
  bool OnCommand(UINT id, UINT code, HWND control) override;
  void OnDestroy() override;
};

}  // namespace fw
