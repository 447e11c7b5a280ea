#pragma once

#include <windows.h>

// Sends a command to the application's main window, as a dialog button that
// acts on the application does: WM_COMMAND with the command id and no
// control, sent, so that it returns only once the application has handled
// it. Nothing happens without a main window.
void SendToMainWindow(UINT command);
