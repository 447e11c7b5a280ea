#pragma once

#include <windows.h>

// Moves window so that its centre is the centre of reference, keeping its
// size, z-order and activation.
void CenterOnWindow(HWND window, HWND reference);
