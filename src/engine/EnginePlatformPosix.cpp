#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "EnginePlatform.h"

// Outside Windows the heap is the C heap with the block size kept in front of
// each block, and there is no symbol handler to start.
namespace engine_platform {
namespace {
struct alignas(std::max_align_t) BlockHeader {
  size_t size;
};

BlockHeader* HeaderOf(const void* block) {
  return const_cast<BlockHeader*>(static_cast<const BlockHeader*>(block) - 1);
}
}  // namespace

void* HeapAllocate(size_t n) {
  if (n > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
  auto* header = static_cast<BlockHeader*>(std::calloc(1, sizeof(BlockHeader) + n));
  if (header == nullptr) return nullptr;
  header->size = n;
  return header + 1;
}

size_t HeapBlockSize(const void* block) { return HeaderOf(block)->size; }

void HeapRelease(void* block) {
  if (block != nullptr) std::free(HeaderOf(block));
}

bool StartSymbolHandler() { return true; }

void StopSymbolHandler() {}

void BeginSymbolHandlerStart() {}

std::optional<bool> TakeSymbolHandlerStart() { return std::nullopt; }

}  // namespace engine_platform
