#pragma once

#include <windows.h>

#include "BitmapButton.h"
#include "Dialog.h"
#include "Scoped.h"

// What the Options panel and the Greeting share: a white window with a thin
// black line along its left, right and bottom edges, white behind every
// control but the Close picture button, which draws all of itself, and
// pictures that are given back when the panel closes.
class CPanelDialog : public fw::CDialog {
 protected:
  explicit CPanelDialog(UINT templateId);

  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
  void OnDestroy() override;

  fw::CBitmapButton closeButton_;

 private:
  // Fills the client area and outlines it with the context's current pen, the
  // default black one; the top line falls just outside.
  void PaintBackground(HDC dc) const;

  fw::ScopedBrush backgroundBrush_;
};
