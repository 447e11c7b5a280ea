#include <gtest/gtest.h>

#include <windows.h>

#include <cwctype>
#include <string>

#include "EngineUtil.h"
#include "PlantedLibrary.h"
#include "SymbolHandler.h"

namespace {

std::wstring Lowered(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// The folder a loaded module came from, lower case, without the trailing
// backslash; empty when the module is not loaded.
std::wstring FolderOfLoadedModule(const wchar_t* fileName) {
  const HMODULE module = GetModuleHandleW(fileName);
  if (module == nullptr) return {};
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  const std::wstring file(path, length);
  return Lowered(file.substr(0, file.find_last_of(L'\\')));
}

std::wstring SystemFolder() {
  wchar_t path[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  return Lowered(std::wstring(path, length));
}

TEST(SymbolHandlerTest, LoadsTheLibraryFromTheSystemFolderWhileItRuns) {
  ASSERT_EQ(GetModuleHandleW(kSymbolLibraryFile), nullptr) << "nothing else here loads it";
  {
    CSymbolHandler handler;
    ASSERT_TRUE(handler.Start());
    EXPECT_EQ(FolderOfLoadedModule(kSymbolLibraryFile), SystemFolder());
  }
  EXPECT_EQ(GetModuleHandleW(kSymbolLibraryFile), nullptr) << "released with the handler";
}

TEST(SymbolHandlerTest, EngineStartupHoldsTheLibraryUntilShutdown) {
  ASSERT_EQ(EngineStartup(), engine_result::kDone);
  EXPECT_NE(GetModuleHandleW(kSymbolLibraryFile), nullptr);
  EngineShutdown();
  EXPECT_EQ(GetModuleHandleW(kSymbolLibraryFile), nullptr);
}

// Begun ahead on a thread of its own, the start is the engine's start-up's:
// taken by it, or stopped by a shutdown that comes first.
TEST(SymbolHandlerTest, AStartBegunAheadIsTakenByTheEngineStartupOrStoppedByShutdown) {
  EngineStartupAhead();
  ASSERT_EQ(EngineStartup(), engine_result::kDone);
  EXPECT_NE(GetModuleHandleW(kSymbolLibraryFile), nullptr);
  EngineFree(EngineAlloc(64));
  EXPECT_EQ(EngineRecycledBlockCount(), 1u) << "recycling on";
  EngineShutdown();
  EXPECT_EQ(GetModuleHandleW(kSymbolLibraryFile), nullptr);

  EngineStartupAhead();
  EngineShutdown();
  EXPECT_EQ(GetModuleHandleW(kSymbolLibraryFile), nullptr) << "a start never taken is stopped";
  // Nor is it taken by the next start-up, which starts a handler of its own.
  ASSERT_EQ(EngineStartup(), engine_result::kDone);
  EXPECT_NE(GetModuleHandleW(kSymbolLibraryFile), nullptr);
  EngineShutdown();
}

// A library that would start the handler lies beside this program: it is not
// taken, because only the system folder is searched.
TEST(SymbolHandlerTest, DoesNotStartFromALibraryBesideTheProgram) {
  ASSERT_NE(LoadBySearchOrder(kPlantedLibraryFile), nullptr)
      << "the planted library is found by a plain search";
  CSymbolHandler planted(kPlantedLibraryFile);
  EXPECT_FALSE(planted.Start());
  EXPECT_EQ(GetModuleHandleW(kPlantedLibraryFile), nullptr);
}

TEST(SymbolHandlerTest, DoesNotStartWithoutItsLibrary) {
  CSymbolHandler missing(L"no-such-symbol-library.dll");
  EXPECT_FALSE(missing.Start());
}

}  // namespace
