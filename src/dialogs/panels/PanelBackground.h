#pragma once

#include <windows.h>

// What the Options panel and the Greeting share: a white window with a thin
// black line along its left, right and bottom edges.

// Fills the client area with brush and outlines it with the context's
// current pen, the default black one; the top line falls just outside.
void PaintPanelBackground(HWND window, HDC dc, HBRUSH brush);

// The brush a control-colour query is answered with: none for the Close
// picture button, which draws all of itself, and brush for the rest.
INT_PTR PanelControlBrush(HWND control, int closeButtonId, HBRUSH brush);
