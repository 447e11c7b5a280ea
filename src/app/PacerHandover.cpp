/*
 * Converts the settings' whole numbers into what the pacer window takes, and a window position
 * back into whole percent; each function stands alone and keeps no state.
 */
#include "PacerHandover.h"

#include <cmath>

#include "ScaledArithmetic.h"
#include "SettingsFormat.h"

namespace pacer_handover {
namespace {
constexpr int64_t kSolidOpacity = 1000;
constexpr int64_t kSolidAlpha = 255;
}  // namespace

float Rate(int bpm) {
  const int playable = bpm > 0 ? bpm : kDefaultRate;
  return static_cast<float>(playable * kHundredth);
}

float InhalePercent(int inhale) { return static_cast<float>(static_cast<float>(inhale) * kTenth); }

int32_t Pause(int milliseconds) { return milliseconds > 0 ? milliseconds : 0; }

uint8_t Alpha(int opacity) {
  if (opacity <= 0) return 0;
  if (opacity >= kSolidOpacity) return kSolidAlpha;
  // Multiplied before dividing, or every opacity below solid would give 0: 505 * 255 / 1000 is
  // 128.
  return static_cast<uint8_t>(opacity * kSolidAlpha / kSolidOpacity);
}

float ScaleFactor(int percent) { return static_cast<float>(percent * kHundredth); }

int WholePercent(float percent) { return TruncateSaturating<int>(std::round(static_cast<double>(percent))); }

}  // namespace pacer_handover
