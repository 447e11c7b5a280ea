/*
 * Checks that a session notification object registers a window and holds one library for just its
 * own lifetime, by comparing the count of live libraries before, inside and after its scope.
 */
#include "SessionNotification.h"

#include <gtest/gtest.h>

#include "Scoped.h"

namespace {

TEST(SessionNotificationTest, RegistersThroughTheSystemFoldersSessionLibraryAndLetsItGo) {
  const HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  const long libraries = fw::LiveObjects::Count(fw::ObjectKind::kLibrary);
  {
    // The inner scope ends the object before its window is destroyed.
    const CSessionNotification notification(window);
    EXPECT_TRUE(notification.IsRegistered());
    EXPECT_EQ(fw::LiveObjects::Count(fw::ObjectKind::kLibrary), libraries + 1);
  }
  EXPECT_EQ(fw::LiveObjects::Count(fw::ObjectKind::kLibrary), libraries);
  DestroyWindow(window);
}

}  // namespace
