#pragma once

// The look of the current pacer, in the units held in memory: the opacity in
// tenths of a percent, the width and height scale in whole percent, and
// whether Change Appearance keeps the height to the width.
struct Appearance {
  int opacityTenths = 0;
  int scaleXPercent = 0;
  int scaleYPercent = 0;
  bool maintainAspect = false;

  bool operator==(const Appearance&) const = default;
};
