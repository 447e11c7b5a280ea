/*
 * Tests the pointer against a rectangle and ends a hover when a poll finds it outside.
 */
#include "HoverRule.h"

bool PointerIsOver(const ScreenRect& rect, long x, long y) {
  return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

bool CHoverState::PollFindsLeft(bool pointerIsOver) {
  if (!hovering_ || pointerIsOver) return false;
  hovering_ = false;
  return true;
}
