#pragma once

#include <cmath>
#include <numbers>
#include <span>
#include <string_view>

#include "Canvas.h"

// One shipped pacer: its name, its frame size and how it is drawn.
struct PacerDesign {
  std::string_view name;
  int width;
  int height;
  int frameCount;
  // Draws the pacer at a moment of the breath: 0 fully out, 1 fully in.
  void (*draw)(Canvas& canvas, double breath);
};

// How far the breath has come at a frame: 0 fully out at the first frame,
// 1 fully in at the last, on a cosine so the motion leaves and arrives gently.
inline double Breath(int frame, int frameCount) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * frame / (frameCount - 1));
}

std::span<const PacerDesign> PacerDesigns();

// The design of that name, or nullptr.
const PacerDesign* FindPacerDesign(std::string_view name);
