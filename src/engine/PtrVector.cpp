/*
 * Keeps an array of untyped pointers that Add enlarges through Reserve when it is full. Only the
 * storage is freed here, not what the elements point to.
 */
#include <cstring>

#include "EngineUtil.h"

CPtrVector::CPtrVector(uint32_t initialCapacity) {
  // Named in full: no derived class exists yet while this one is being built.
  if (initialCapacity > 0) (void)CPtrVector::Reserve(initialCapacity);
}

CPtrVector::~CPtrVector() { EngineFree(data_); }

int CPtrVector::Reserve(uint32_t n) {
  if (n == capacity_) return engine_result::kDone;
  // Storage may shrink too, but must stay larger than the count: with 5 elements in 16 slots, 6 is
  // accepted and 5 refused.
  if (n <= count_) return engine_result::kCapacityTooSmall;
  auto** grown = static_cast<void**>(EngineAlloc(static_cast<size_t>(n) * sizeof(void*)));
  // The old block is still in place here, so a failed allocation loses no element.
  if (grown == nullptr) return engine_result::kOutOfMemory;
  if (count_ > 0) std::memcpy(grown, data_, count_ * sizeof(void*));
  EngineFree(data_);
  data_ = grown;
  capacity_ = n;
  return engine_result::kDone;
}

void CPtrVector::Clear(bool freeStorage) {
  if (freeStorage) {
    EngineFree(data_);
    data_ = nullptr;
    capacity_ = 0;
  }
  count_ = 0;
}

int CPtrVector::Add(void* element) {
  if (count_ == capacity_) {
    if (capacity_ > UINT32_MAX - kGrowthStep) return -1;
    if (Reserve(capacity_ + kGrowthStep) != engine_result::kDone) return -1;
  }
  data_[count_] = element;
  return static_cast<int>(count_++);
}

void* CPtrVector::Pop() {
  if (count_ == 0) return nullptr;
  return data_[--count_];
}
