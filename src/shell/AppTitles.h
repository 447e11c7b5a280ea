#pragma once

// The main frame's title, by which a second copy finds the first.
inline constexpr char kMainFrameTitle[] = "Halcyra  ";
