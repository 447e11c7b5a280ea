/*
 * Runs a table of program paths and PATH values through TutorialFolders and compares the complete
 * result, so a wrong order fails as surely as a wrong folder. The program's own folder is expected
 * first and is taken whole, while PATH is split at semicolons and filtered. Each row carries a
 * sentence that names it when it fails.
 */
#include "TutorialLocator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The expected folders stand in search order, each ending in a separator, so that a file name can
// be appended directly.
struct SearchCase {
  const char* what;
  const char* programFile;
  const char* pathVariable;
  std::vector<std::string> folders;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// SearchCase; otherwise a failure would not show the sentence.
void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.what; }

class TutorialFoldersTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(TutorialFoldersTest, OwnFolderFirstThenFullyQualifiedPathFolders) {
  const SearchCase& c = GetParam();
  EXPECT_EQ(TutorialFolders(c.programFile, c.pathVariable), c.folders);
}

// No name generator is passed, because the sentences hold spaces and punctuation that test names
// may not contain; the cases are numbered instead. In the rows, C:tools has a drive but no root,
// so Windows would resolve it against that drive's current directory, and E:/bin/ keeps its own
// slash without gaining a backslash.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialFoldersTest,
    ::testing::Values(
        SearchCase{"own folder, then PATH in order",
                   "C:\\Apps\\Halcyra.exe",
                   "C:\\Windows\\system32;D:\\Tools",
                   {"C:\\Apps\\", "C:\\Windows\\system32\\", "D:\\Tools\\"}},
        SearchCase{"no PATH: only the own folder", "C:\\Apps\\Halcyra.exe", "", {"C:\\Apps\\"}},
        SearchCase{"a program in a drive's root keeps the root", "C:\\Halcyra.exe", "", {"C:\\"}},
        SearchCase{"a semicolon in the own folder stays part of it",
                   "C:\\My;Apps\\Halcyra\\Halcyra.exe",
                   "",
                   {"C:\\My;Apps\\Halcyra\\"}},
        SearchCase{"empty entries are dropped: they mean the current directory",
                   "C:\\Apps\\Halcyra.exe",
                   ";C:\\Windows;;D:\\Tools;",
                   {"C:\\Apps\\", "C:\\Windows\\", "D:\\Tools\\"}},
        SearchCase{"relative entries are dropped",
                   "C:\\Apps\\Halcyra.exe",
                   ".;bin;..\\x;C:\\Windows",
                   {"C:\\Apps\\", "C:\\Windows\\"}},
        SearchCase{"drive-relative and root-relative entries are dropped",
                   "C:\\Apps\\Halcyra.exe",
                   "C:tools;\\tools;D:\\Tools",
                   {"C:\\Apps\\", "D:\\Tools\\"}},
        SearchCase{"network shares and forward slashes count",
                   "C:\\Apps\\Halcyra.exe",
                   "\\\\server\\share\\bin;E:/bin/",
                   {"C:\\Apps\\", "\\\\server\\share\\bin\\", "E:/bin/"}},
        SearchCase{"quotes around an entry are dropped",
                   "C:\\Apps\\Halcyra.exe",
                   "\"C:\\Program Files\\Tools\"",
                   {"C:\\Apps\\", "C:\\Program Files\\Tools\\"}},
        SearchCase{
            "a program file without a folder adds none", "Halcyra.exe", "C:\\Windows", {"C:\\Windows\\"}},
        SearchCase{"nothing qualified: nothing to search", "Halcyra.exe", ".;bin", {}}));

}  // namespace
