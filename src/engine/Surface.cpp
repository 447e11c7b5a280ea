#include "Surface.h"

#include "EngineResult.h"

int CSurface::Create(int width, int height) {
  Release();
  memoryDC_.Reset(CreateCompatibleDC(nullptr));
  if (!memoryDC_) return engine_result::kFailed;
  bitmap_.Reset(CreateBitmap(width, height, 1, 32, nullptr));
  if (!bitmap_) {
    memoryDC_.Reset();
    return engine_result::kFailed;
  }
  selection_.emplace(memoryDC_.Get(), bitmap_.Get());
  return engine_result::kDone;
}

void CSurface::Release() {
  // The bitmap must leave the DC before either can be deleted.
  selection_.reset();
  memoryDC_.Reset();
  bitmap_.Reset();
}
