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
