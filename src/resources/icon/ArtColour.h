#pragma once

// A colour in 0..255 a channel, kept fractional while pictures are mixed.
struct Colour {
  double red;
  double green;
  double blue;
};

// The colour share of the way from from to to.
inline Colour Mix(const Colour& from, const Colour& to, double share) {
  return {from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
          from.blue + (to.blue - from.blue) * share};
}
