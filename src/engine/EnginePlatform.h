#pragma once

#include <cstddef>

// What the engine needs of the platform: the process heap and the symbol
// handler. One implementation per platform; the logic built on it is shared.
namespace engine_platform {

// A zero-filled block of n bytes, or none when the heap has no room.
void* HeapAllocate(size_t n);
// The block's size in bytes as the heap reports it.
size_t HeapBlockSize(const void* block);
void HeapRelease(void* block);

// Starts the symbol handler for this process and loads the executable's own
// symbols; false when either step fails (nothing is left running then).
bool StartSymbolHandler();
void StopSymbolHandler();

}  // namespace engine_platform
