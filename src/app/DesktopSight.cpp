/*
 * Holds the reasons as bits and answers true only when a note changes what IsSeen says.
 */
#include "DesktopSight.h"

bool CDesktopSight::Note(UnseenReason reason, bool holds) {
  const bool wasSeen = IsSeen();
  const auto bit = static_cast<uint8_t>(reason);
  reasons_ = holds ? static_cast<uint8_t>(reasons_ | bit) : static_cast<uint8_t>(reasons_ & ~bit);
  return IsSeen() != wasSeen;
}
