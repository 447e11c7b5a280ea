#include <gtest/gtest.h>

#include "EngineResult.h"
#include "LiveObjectCount.h"
#include "Surface.h"

namespace {

// The surface holds its memory DC and bitmap in the program's owners, so a
// soak that counts what they hold sees every back buffer a play makes.
TEST(SurfaceTest, HoldsItsDcAndBitmapInCountedOwnersUntilReleased) {
  const long bitmaps = CLiveObjectCount::Of(fw::ObjectKind::kBitmap);
  const long dcs = CLiveObjectCount::Of(fw::ObjectKind::kMemoryDC);
  {
    CSurface surface;
    ASSERT_EQ(surface.Create(8, 4), engine_result::kDone);
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kBitmap), bitmaps + 1);
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kMemoryDC), dcs + 1);
    EXPECT_EQ(GetCurrentObject(surface.MemoryDC(), OBJ_BITMAP), surface.Bitmap()) << "the bitmap is selected";

    ASSERT_EQ(surface.Create(16, 16), engine_result::kDone);
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kBitmap), bitmaps + 1) << "the first bitmap went back";

    surface.Release();
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kBitmap), bitmaps);
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kMemoryDC), dcs);
    EXPECT_EQ(surface.MemoryDC(), nullptr);
    ASSERT_EQ(surface.Create(2, 2), engine_result::kDone);
  }
  EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kBitmap), bitmaps) << "destruction gives back what is held";
  EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kMemoryDC), dcs);
}

}  // namespace
