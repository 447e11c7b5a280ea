// The built program's import table names only libraries that the loader takes
// from the system folder whatever lies beside the program, and whose own
// imports pull in none that it might take from there. Everything else is
// loaded after WinMain has restricted the search: shell32, which pulls in
// shlwapi and shcore, at its first call.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ImportTable.h"

namespace {

// The system's known libraries that the program imports, which the loader
// maps from the system folder only; and the common controls, which the
// program's manifest binds to the system's side-by-side store.
const std::vector<std::string> kAllowedLibraries = {
    "advapi32.dll", "comctl32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll", "user32.dll"};

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::vector<unsigned char> ProgramBytes() {
  std::ifstream file(HALCYRA_PROGRAM_FILE, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ProgramImportsTest, NamesOnlyLibrariesTheLoaderTakesFromTheSystemFolder) {
  const std::vector<unsigned char> bytes = ProgramBytes();
  ASSERT_FALSE(bytes.empty()) << "no program at " << HALCYRA_PROGRAM_FILE;
  const std::optional<ImportTable> table = ReadImportTable(bytes);
  ASSERT_TRUE(table.has_value()) << "not a program file";
  std::vector<std::string> imported;
  for (const std::string& library : table->libraries) imported.push_back(Lowered(library));
  EXPECT_NE(std::find(imported.begin(), imported.end(), "kernel32.dll"), imported.end())
      << "the table was read";
  for (const std::string& library : imported)
    EXPECT_NE(std::find(kAllowedLibraries.begin(), kAllowedLibraries.end(), library), kAllowedLibraries.end())
        << library << " is loaded with the program, before the library search is restricted";
}

}  // namespace
