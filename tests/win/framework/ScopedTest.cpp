/*
 * Checks that fw::ScopedFont and fw::ScopedHandle add to the live object count while they hold an
 * object and take it off again on replacement or destruction.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "LiveObjectCount.h"
#include "Scoped.h"

namespace {

TEST(LiveObjectsTest, OwnersCountWhatTheyHoldAndNotWhatFailed) {
  const long fonts = CLiveObjectCount::Of(fw::ObjectKind::kFont);
  const long handles = CLiveObjectCount::Of(fw::ObjectKind::kKernelHandle);
  {
    fw::ScopedFont font(CreateFontA(12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma"));
    ASSERT_TRUE(font);
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kFont), fonts + 1);
    font.Reset(CreateFontA(14, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma"));
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kFont), fonts + 1) << "the first font went back";

    // CreateFileA reports failure with INVALID_HANDLE_VALUE and not null, so the owner has to
    // treat that value as empty too.
    const fw::ScopedHandle missing(
        CreateFileA("Z:\\no\\such\\file", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kKernelHandle), handles) << "a failed open holds nothing";
  }
  EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kFont), fonts);
}

}  // namespace
