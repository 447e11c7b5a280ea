#pragma once

// The resource id of the main frame's menu, shared by the code and
// FrameMenu.rc. A plain #define so that windres can read it too.
#define IDR_FRAME_MENU 128
