/*
 * Checks that a CSessionNotification registers a window and holds one library for as long as it
 * lives.
 */
#include "SessionNotification.h"

#include <gtest/gtest.h>

#include "LiveObjectCount.h"
#include "Scoped.h"

namespace {

TEST(SessionNotificationTest, RegistersThroughTheSystemFoldersSessionLibraryAndLetsItGo) {
  const HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  // Taken first, so the checks measure the change and not libraries already held; the inner scope
  // ends the notification while its window still exists.
  const long libraries = CLiveObjectCount::Of(fw::ObjectKind::kLibrary);
  {
    const CSessionNotification notification(window);
    EXPECT_TRUE(notification.IsRegistered());
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kLibrary), libraries + 1);
  }
  EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kLibrary), libraries);
  DestroyWindow(window);
}

}  // namespace
