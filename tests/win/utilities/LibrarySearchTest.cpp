// Its own executable: the restriction holds for the rest of the process.
#include <gtest/gtest.h>

#include <windows.h>

#include "LibrarySearch.h"
#include "PlantedLibrary.h"

namespace {

TEST(LibrarySearchTest, AfterTheRestrictionOnlySystemLibrariesLoadByName) {
  ASSERT_NE(LoadBySearchOrder(kPlantedLibraryFile), nullptr) << "found beside the program before";
  fw::RestrictLibrarySearchToSystemFolder();
  EXPECT_EQ(LoadBySearchOrder(kPlantedLibraryFile), nullptr);
  EXPECT_NE(LoadBySearchOrder(L"version.dll"), nullptr) << "the system folder is still searched";
}

}  // namespace
