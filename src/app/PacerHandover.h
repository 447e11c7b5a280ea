#pragma once

#include <cstdint>

// The application keeps its settings as whole numbers (hundredths of a breath
// per minute, tenths of a percent, milliseconds, whole percent); the pacer
// window takes floats, milliseconds and an alpha. These are the conversions
// between the two, used at every start and every apply.
namespace pacer_handover {

// Breaths per minute. The pacer divides a minute by the rate, so a rate of
// zero or less (only an edited store holds one) plays at the default rate.
float Rate(int bpm);

// The inhale's share of a breath in percent, from tenths of a percent.
float InhalePercent(int inhale);

// A hold in milliseconds. The pacer's timer takes its interval unsigned, so a
// negative hold would stall the breath for weeks; it is held for no time.
int32_t Pause(int milliseconds);

// The pacer window's constant alpha from an opacity in tenths of a percent,
// truncated; opacities beyond 0 to 1000 give the nearer end of 0 to 255.
uint8_t Alpha(int opacity);

// A scale factor (1.0 = 100 %) from whole percent.
float ScaleFactor(int percent);

// The whole percent the store keeps of a position the window took, the
// nearest one, halves away from zero; beyond what an int holds, the nearer
// end.
int WholePercent(float percent);

}  // namespace pacer_handover
