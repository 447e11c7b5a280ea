#pragma once

// An even breath without pauses: the shares in tenths of a percent of one
// breath, the pauses in milliseconds.
inline constexpr int kDefaultShare = 500;
inline constexpr int kDefaultPause = 0;

// The inhale and exhale shares (tenths of a percent) and the pauses after the
// inhale and after the exhale (milliseconds) of a breathing pattern: the
// current one or one special-mode set.
struct ModeSet {
  int inhale = kDefaultShare;
  int exhale = kDefaultShare;
  int pauseIn = kDefaultPause;
  int pauseEx = kDefaultPause;

  bool operator==(const ModeSet&) const = default;
};
