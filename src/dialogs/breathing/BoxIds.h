#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

// The edit control that shows each of a dialog's boxes, looked up both ways.
template <typename Box>
struct BoxId {
  Box box;
  int id;
};

template <typename Box, std::size_t N>
int IdOf(const BoxId<Box> (&boxes)[N], Box box) {
  for (const BoxId<Box>& entry : boxes)
    if (entry.box == box) return entry.id;
  return 0;
}

template <typename Box, std::size_t N>
std::optional<Box> BoxOf(const BoxId<Box> (&boxes)[N], UINT id) {
  for (const BoxId<Box>& entry : boxes)
    if (static_cast<int>(id) == entry.id) return entry.box;
  return std::nullopt;
}

// Hands a box's notification to its rules: a change of its text runs the
// change rule, losing the focus the leave rule. Closing the dialog also takes
// the focus away, so a value being typed is clamped before the application
// reads it. Answers whether the notification was a box's.
template <typename Box, std::size_t N, typename Rules>
bool ForwardBoxNotification(const BoxId<Box> (&boxes)[N], Rules& rules, UINT id, UINT code) {
  const std::optional<Box> box = BoxOf(boxes, id);
  if (!box) return false;
  if (code == EN_CHANGE) {
    rules.OnBoxTextChanged(*box);
    return true;
  }
  if (code == EN_KILLFOCUS) {
    rules.OnBoxLeft(*box);
    return true;
  }
  return false;
}
