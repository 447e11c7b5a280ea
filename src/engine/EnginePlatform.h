#pragma once

#include <cstddef>
#include <optional>
#include <string>

// What the engine needs of the platform: the process heap and the symbol
// handler. One implementation per platform; the logic built on it is shared.
namespace engine_platform {

// A zero-filled block of n bytes, or none when the heap has no room.
void* HeapAllocate(size_t n);
// The block's size in bytes as the heap reports it.
size_t HeapBlockSize(const void* block);
void HeapRelease(void* block);

// The full name of the program file, however long the platform lets it be;
// empty when it cannot be had whole. Windows only: the symbol handler loads it
// and the application finds its own folder from it.
std::string ProgramFileName();

// Starts the symbol handler for this process from the system folder's
// library and loads the executable's own symbols; false when the library
// cannot be loaded or either step fails (nothing is left running then).
bool StartSymbolHandler();
void StopSymbolHandler();

// Runs StartSymbolHandler on a thread of its own, once until its result is
// taken; nothing where the platform has no such thread or none can be made.
void BeginSymbolHandlerStart();
// Waits for the start begun by BeginSymbolHandlerStart and answers its
// result; none when no start was begun.
std::optional<bool> TakeSymbolHandlerStart();

}  // namespace engine_platform
