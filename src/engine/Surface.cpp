#include "Surface.h"

#include "EngineResult.h"

CSurface::~CSurface() { CSurface::Release(); }

int CSurface::Create(int width, int height) {
  Release();
  memoryDC_ = CreateCompatibleDC(nullptr);
  if (memoryDC_ == nullptr) return engine_result::kFailed;
  bitmap_ = CreateBitmap(width, height, 1, 32, nullptr);
  if (bitmap_ == nullptr) {
    DeleteDC(memoryDC_);
    memoryDC_ = nullptr;
    return engine_result::kFailed;
  }
  previousObject_ = SelectObject(memoryDC_, bitmap_);
  return engine_result::kDone;
}

void CSurface::Release() {
  if (memoryDC_ != nullptr) {
    // The bitmap must leave the DC before either can be deleted.
    SelectObject(memoryDC_, previousObject_);
    DeleteDC(memoryDC_);
    memoryDC_ = nullptr;
    previousObject_ = nullptr;
  }
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  bitmap_ = nullptr;
}
