#pragma once

// The main frame's title, by which a second copy finds the first.
inline constexpr char kMainFrameTitle[] = "Halcyra  ";
// The main frame's window class, by which a second copy tells the running
// copy's frame from any other window of that title.
inline constexpr char kMainFrameClass[] = "HalcyraMainFrame";
