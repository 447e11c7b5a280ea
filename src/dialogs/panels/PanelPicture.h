#pragma once

#include <windows.h>

// Stretches the pictures of the dialog's bitmap statics by the dialog's DPI
// over 96: drawn for 96 DPI, they would otherwise stay small while the text
// around them grows. At 96 DPI they stay as loaded.
void ScaleBitmapStatics(HWND dialog);

// Gives back the pictures that the dialog's bitmap statics loaded from its
// template. The statics do not free them when they go (Wine's do not), so a
// panel opened again and again would leave one picture behind each time;
// taken away while the dialog is being destroyed, they are freed here, and a
// static that does free its picture finds none left.
void ReleaseBitmapStatics(HWND dialog);
