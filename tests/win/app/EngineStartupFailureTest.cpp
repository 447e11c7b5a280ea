// The engine's start-up failing as it does when the platform's symbol handler
// will not start: this executable links a symbol handler of its own that
// never starts in place of the platform's.
#include <gtest/gtest.h>
#include <windows.h>

#include "EnginePlatform.h"
#include "EngineUtil.h"
#include "PacerTestSupport.h"

namespace engine_platform {
bool StartSymbolHandler() { return false; }
void StopSymbolHandler() {}
}  // namespace engine_platform

namespace {

TEST(EngineStartupFailureTest, AnswersOneThousandAndLeavesRecyclingOffWhetherBegunAheadOrNot) {
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "begun ahead" : "started by the engine's start-up");
    if (ahead) EngineStartupAhead();
    EXPECT_EQ(EngineStartup(), engine_result::kSymbolHandlerFailed);
    EngineFree(EngineAlloc(64));
    EXPECT_EQ(EngineRecycledBlockCount(), 0u);
  }
}

using PacerStartFailureTest = PacerAppTest;

TEST_F(PacerStartFailureTest, NoPacerStartsAndNothingIsShown) {
  pacers.AddPacer("long blue bar.aad");
  StartUp();
  EXPECT_FALSE(app.pacer.Playing());
  EXPECT_FALSE(app.pacer.EngineStarted());
  EXPECT_EQ(PacerWindow(), nullptr);
  EXPECT_TRUE(messageBoxes.Boxes().empty()) << "no message";

  app.StartPacer();
  EXPECT_FALSE(app.pacer.Playing());
  EXPECT_EQ(PacerWindow(), nullptr);
}

}  // namespace
