// The platform's component libraries refusing to start: this executable
// links a session of its own that never begins in place of the platform's.
#include <gtest/gtest.h>
#include <windows.h>

#include "HalcyraApp.h"
#include "OleSession.h"
#include "PacerTestSupport.h"

bool COleSession::Begin() { return false; }
void COleSession::End() {}

namespace {

TEST(ComponentLibraryFailureTest, TheErrorBoxIsNotTakenForARunningCopy) {
  const MessageBoxCatcher messageBoxes;
  CHalcyraApp app;
  EXPECT_FALSE(app.StartComponentLibraries());
  ASSERT_EQ(messageBoxes.Boxes().size(), 1u);
  // A second copy's single-instance test looks for the main frame's title,
  // "Halcyra  ": the box must not carry it.
  EXPECT_EQ(messageBoxes.Boxes().front().caption, "Halcyra");
  EXPECT_EQ(messageBoxes.Boxes().front().text,
            "Halcyra could not start because the system's component libraries could not be initialised.");
}

}  // namespace
