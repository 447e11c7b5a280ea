// Its own executable, run with the symbol-handler library refused by Wine's
// library overrides: the loader answers that the system folder holds no such
// library, as on a system whose copy is missing or damaged. The engine is the
// program's own, with the platform's symbol handler, not a stand-in.
#include <gtest/gtest.h>

#include <windows.h>

#include "EngineUtil.h"
#include "PlantedLibrary.h"
#include "SymbolHandler.h"

namespace {

TEST(EngineStartupRefusedTest, AnswersOneThousandAndLeavesRecyclingOffWithoutTheLibrary) {
  ASSERT_EQ(LoadBySearchOrder(kSymbolLibraryFile), nullptr) << "the library is not refused here";
  EXPECT_EQ(EngineStartup(), engine_result::kSymbolHandlerFailed);
  EngineFree(EngineAlloc(64));
  EXPECT_EQ(EngineRecycledBlockCount(), 0u);
  EngineShutdown();
}

}  // namespace
