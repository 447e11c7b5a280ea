#pragma once

#include <windows.h>

// A font made from a label's own font: the same face, character set, pitch
// and family, the given weight, and a cell height of that font's text-metric
// height plus heightOffset; every other parameter 0. Null when the label's
// font cannot be read. The caller owns the font.
[[nodiscard]] HFONT CreateEmphasisedFont(HWND label, LONG weight, LONG heightOffset);

// Sets font on label and redraws it.
void SetLabelFont(HWND label, HFONT font);
