#pragma once

#include <windows.h>

// A font made from a label's own font: the same face, character set, pitch
// and family, the given weight, and a cell height of that font's text-metric
// height plus heightOffset; underlined when asked, every other parameter 0.
// Null when the label's font cannot be read. The caller owns the font.
[[nodiscard]] HFONT CreateEmphasisedFont(HWND label, LONG weight, LONG heightOffset, bool underline = false);

// Sets font on label and redraws it.
void SetLabelFont(HWND label, HFONT font);
