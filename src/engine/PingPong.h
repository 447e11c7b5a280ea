#pragma once

#include <cstdint>
#include <optional>

// The frame position of an animation that plays forward and back: positions
// 0 .. N-1 run forward, negative positions -(N-2) .. -1 run back, and a
// position at or past N wraps to 2 - N. With N frames the frames shown are
// 0, 1, ..., N-1, N-2, ..., 1, 0, 1, ...
//
// Steps position and answers the frame it selected, or none when the position
// points past the frames (always the case after the first step with 1 frame).
std::optional<uint32_t> StepPingPong(int32_t& position, uint32_t frameCount);
