#include <cstring>
#include <optional>
#include <type_traits>

#include "EnginePlatform.h"
#include "EngineUtil.h"

namespace {

// Freed blocks kept for reuse while the engine runs, ascending by size. Its
// own storage comes straight from the heap so it never recycles itself.
// Nothing is done at its destruction: objects of static storage that hold
// engine blocks, the application object among them, free them at the
// process's end in an order no tool chain fixes, so the list must still serve
// them then. EngineShutdown empties it; the heap goes with the process.
class RecycleList {
 public:
  constexpr RecycleList() = default;
  RecycleList(const RecycleList&) = delete;
  RecycleList& operator=(const RecycleList&) = delete;

  bool recyclingOn = false;

  size_t Count() const { return count_; }

  // The block of exactly this size, taken out of the list; none if absent.
  void* TakeExact(size_t size) {
    const size_t at = LowerBound(size);
    if (at == count_ || engine_platform::HeapBlockSize(blocks_[at]) != size) return nullptr;
    void* block = blocks_[at];
    RemoveAt(at);
    return block;
  }

  // False when the list cannot grow; the caller then frees the block itself.
  // The block goes after those of its size: freeing many blocks of one size,
  // as unloading a pacer does, then moves none of the list.
  bool Insert(void* block, size_t size) {
    if (count_ == capacity_ && !Grow()) return false;
    const size_t at = UpperBound(size);
    std::memmove(blocks_ + at + 1, blocks_ + at, (count_ - at) * sizeof(void*));
    blocks_[at] = block;
    ++count_;
    return true;
  }

  void Drain() {
    while (count_ > 0) engine_platform::HeapRelease(blocks_[--count_]);
    engine_platform::HeapRelease(blocks_);
    blocks_ = nullptr;
    capacity_ = 0;
  }

 private:
  static constexpr size_t kGrowthStep = 32;

  // First index whose block is not smaller than size.
  size_t LowerBound(size_t size) const {
    size_t low = 0;
    size_t high = count_;
    while (low < high) {
      const size_t mid = low + (high - low) / 2;
      if (engine_platform::HeapBlockSize(blocks_[mid]) < size)
        low = mid + 1;
      else
        high = mid;
    }
    return low;
  }

  // First index whose block is larger than size.
  size_t UpperBound(size_t size) const {
    size_t low = 0;
    size_t high = count_;
    while (low < high) {
      const size_t mid = low + (high - low) / 2;
      if (engine_platform::HeapBlockSize(blocks_[mid]) <= size)
        low = mid + 1;
      else
        high = mid;
    }
    return low;
  }

  void RemoveAt(size_t at) {
    std::memmove(blocks_ + at, blocks_ + at + 1, (count_ - at - 1) * sizeof(void*));
    --count_;
  }

  bool Grow() {
    const size_t newCapacity = capacity_ + kGrowthStep;
    auto** grown = static_cast<void**>(engine_platform::HeapAllocate(newCapacity * sizeof(void*)));
    if (grown == nullptr) return false;
    if (count_ > 0) std::memcpy(grown, blocks_, count_ * sizeof(void*));
    engine_platform::HeapRelease(blocks_);
    blocks_ = grown;
    capacity_ = newCapacity;
    return true;
  }

  void** blocks_ = nullptr;
  size_t count_ = 0;
  size_t capacity_ = 0;
};

static_assert(std::is_trivially_destructible_v<RecycleList>,
              "the recycle list must outlive every object of static storage");

// Built before any code runs and never destroyed.
constinit RecycleList recycled;

RecycleList& Recycled() { return recycled; }

void DisableRecycling() {
  Recycled().Drain();
  Recycled().recyclingOn = false;
}

}  // namespace

void* EngineAlloc(size_t size) {
  if (void* reused = Recycled().TakeExact(size)) return reused;
  return engine_platform::HeapAllocate(size);
}

void EngineFree(void* block) {
  if (block == nullptr) return;
  RecycleList& list = Recycled();
  if (!list.recyclingOn) {
    engine_platform::HeapRelease(block);
    return;
  }
  const size_t size = engine_platform::HeapBlockSize(block);
  // The block carries its size in its first 4 bytes, as far as it has them.
  const uint32_t size32 = static_cast<uint32_t>(size);
  std::memcpy(block, &size32, size < sizeof size32 ? size : sizeof size32);
  if (!list.Insert(block, size)) engine_platform::HeapRelease(block);
}

void EngineStartupAhead() { engine_platform::BeginSymbolHandlerStart(); }

int EngineStartup() {
  Recycled().recyclingOn = true;
  const std::optional<bool> begun = engine_platform::TakeSymbolHandlerStart();
  if (begun ? *begun : engine_platform::StartSymbolHandler()) return engine_result::kDone;
  DisableRecycling();
  return engine_result::kSymbolHandlerFailed;
}

void EngineShutdown() {
  // A start begun ahead and never taken has started a handler to stop too.
  static_cast<void>(engine_platform::TakeSymbolHandlerStart());
  engine_platform::StopSymbolHandler();
  DisableRecycling();
}

size_t EngineRecycledBlockCount() { return Recycled().Count(); }
