#pragma once

// When a hover link turns red and when back to blue. The link learns that
// the pointer came from each mouse move over it, but nothing tells it that
// the pointer left, so a poll looks for the pointer at a fixed interval.

// A rectangle in screen coordinates, edges as the platform gives them.
struct ScreenRect {
  long left = 0;
  long top = 0;
  long right = 0;
  long bottom = 0;
};

// The right and bottom edges count as inside, unlike the platform's own
// point-in-rectangle test.
[[nodiscard]] bool PointerIsOver(const ScreenRect& rect, long x, long y);

class CHoverState {
 public:
  // A mouse move over the link: it is drawn in its hover colour.
  void PointerMoved() { hovering_ = true; }
  // One poll: answers true when the pointer was over the link and is found
  // gone, so the link is drawn in its normal colour again.
  [[nodiscard]] bool PollFindsLeft(bool pointerIsOver);
  [[nodiscard]] bool Hovering() const { return hovering_; }

 private:
  bool hovering_ = false;
};
