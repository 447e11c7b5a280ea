/*
 * Keeps one bit per reason; only a move between none set and some set is reported.
 */
#include "DesktopSight.h"

bool CDesktopSight::Note(UnseenReason reason, bool holds) {
  const auto bit = static_cast<uint8_t>(reason);
  const uint8_t before = reasons_;
  reasons_ = holds ? static_cast<uint8_t>(reasons_ | bit) : static_cast<uint8_t>(reasons_ & ~bit);
  return (before == 0) != (reasons_ == 0);
}
