#pragma once

#include <windows.h>

#include <string>

// The whole text of a window, a dialog's edit box for instance.
std::string WindowText(HWND window);
