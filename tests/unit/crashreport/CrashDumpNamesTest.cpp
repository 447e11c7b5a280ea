#include "CrashDumpNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace names = crash_dump_names;

namespace {

std::string Format(const names::DumpTime& time, std::size_t size = 64) {
  std::vector<char> buffer(size, 'x');
  if (!names::FormatDumpName(buffer.data(), buffer.size(), "3.0.5", time))
    return "<none: " + std::string(buffer.data()) + ">";
  return buffer.data();
}

TEST(CrashDumpNames, NamesCarryTheVersionAndTheLocalTimeZeroPadded) {
  EXPECT_EQ(Format({2027, 1, 4, 22, 5, 9}), "Halcyra-3.0.5-20270104-220509.dmp");
  EXPECT_EQ(Format({2031, 12, 31, 0, 0, 0}), "Halcyra-3.0.5-20311231-000000.dmp");
}

TEST(CrashDumpNames, ANameThatDoesNotFitLeavesAnEmptyText) {
  const std::string name = "Halcyra-3.0.5-20270104-220509.dmp";
  EXPECT_EQ(Format({2027, 1, 4, 22, 5, 9}, name.size() + 1), name) << "exactly with its ending zero";
  EXPECT_EQ(Format({2027, 1, 4, 22, 5, 9}, name.size()), "<none: >");
  EXPECT_EQ(Format({2027, 1, 4, 22, 5, 9}, 1), "<none: >");
  char untouched = 'x';
  EXPECT_FALSE(names::FormatDumpName(&untouched, 0, "3.0.5", {2027, 1, 4, 22, 5, 9}));
  EXPECT_EQ(untouched, 'x');
}

TEST(CrashDumpNames, ATimeOutsideItsDigitsIsRefused) {
  EXPECT_EQ(Format({12027, 1, 4, 22, 5, 9}), "<none: >");
  EXPECT_EQ(Format({2027, -1, 4, 22, 5, 9}), "<none: >");
}

TEST(CrashDumpNames, OnlyReportNamesCount) {
  struct Case {
    const char* name;
    bool isDump;
  };
  for (const Case& c : std::vector<Case>{{"Halcyra-3.0.5-20270104-220509.dmp", true},
                                         {"Halcyra-10.2.0-20270104-220509.dmp", true},
                                         {"Halcyra--20270104-220509.dmp", false},
                                         {"Halcyra-3.0.5-2027014-220509.dmp", false},
                                         {"Halcyra-3.0.5-20270104-22050x.dmp", false},
                                         {"Halcyra-3.0.5-20270104_220509.dmp", false},
                                         {"Other-3.0.5-20270104-220509.dmp", false},
                                         {"Halcyra-3.0.5-20270104-220509.txt", false},
                                         {"last-told.txt", false},
                                         {"", false}})
    EXPECT_EQ(names::IsDumpName(c.name), c.isDump) << c.name;
}

TEST(CrashDumpNames, TheNewestFiveByTimeStayWhateverTheirVersion) {
  const std::vector<std::string> folder = {"Halcyra-3.0.5-20270101-100000.dmp",
                                           "Halcyra-3.0.4-20270105-100000.dmp",
                                           "Halcyra-3.0.5-20270102-100000.dmp",
                                           "Halcyra-3.0.5-20270103-090000.dmp",
                                           "last-told.txt",
                                           "Halcyra-3.0.5-20270103-100000.dmp",
                                           "Halcyra-3.0.5-20270101-095959.dmp",
                                           "Halcyra-3.0.5-20270104-100000.dmp"};
  EXPECT_EQ(names::DumpsToRemove(folder), (std::vector<std::string>{"Halcyra-3.0.5-20270101-100000.dmp",
                                                                    "Halcyra-3.0.5-20270101-095959.dmp"}));
  EXPECT_TRUE(names::DumpsToRemove({folder.begin(), folder.begin() + 6}).empty())
      << "five reports and a note";
}

TEST(CrashDumpNames, TheNewestReportIsToldOnce) {
  const std::vector<std::string> folder = {"Halcyra-3.0.5-20270103-100000.dmp",
                                           "Halcyra-3.0.5-20270104-100000.dmp", "last-told.txt"};
  EXPECT_EQ(names::DumpToTell(folder, ""), "Halcyra-3.0.5-20270104-100000.dmp");
  EXPECT_EQ(names::DumpToTell(folder, "Halcyra-3.0.5-20270104-100000.dmp"), std::nullopt);
  EXPECT_EQ(names::DumpToTell(folder, "Halcyra-3.0.5-20270103-100000.dmp"),
            "Halcyra-3.0.5-20270104-100000.dmp")
      << "a newer report than the one told of";
  EXPECT_EQ(names::DumpToTell({"last-told.txt"}, ""), std::nullopt);
}

}  // namespace
