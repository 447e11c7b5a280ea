/*
 * Derives a variant of a label's font from its LOGFONT, for face and character set, and from its
 * text metrics, for height. The caller must keep the result alive while the label uses it.
 */
#include "EmphasisedFont.h"

#include <cstring>

#include "Scoped.h"

HFONT CreateEmphasisedFont(HWND label, LONG weight, LONG heightOffset, bool underline) {
  auto labelFont = reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0));
  // A control without a font of its own draws with the system font.
  if (labelFont == nullptr) labelFont = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  LOGFONTA source{};
  if (GetObjectA(labelFont, sizeof source, &source) == 0) return nullptr;

  TEXTMETRICA metrics{};
  {
    const fw::ScopedGetDC dc(label);
    if (dc.Get() == nullptr) return nullptr;
    // Declared after the DC, so the old font is selected back before the DC is released.
    const fw::ScopedSelectObject selected(dc.Get(), labelFont);
    if (!GetTextMetricsA(dc.Get(), &metrics)) return nullptr;
  }

  LOGFONTA emphasised{};
  // A positive lfHeight asks for a cell height, as tmHeight measures: 16 with an offset of 2 gives
  // 18.
  emphasised.lfHeight = metrics.tmHeight + heightOffset;
  emphasised.lfWeight = weight;
  emphasised.lfUnderline = underline ? TRUE : FALSE;
  emphasised.lfCharSet = source.lfCharSet;
  emphasised.lfPitchAndFamily = source.lfPitchAndFamily;
  std::memcpy(emphasised.lfFaceName, source.lfFaceName, sizeof emphasised.lfFaceName);
  return CreateFontIndirectA(&emphasised);
}

void SetLabelFont(HWND label, HFONT font) {
  SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}
