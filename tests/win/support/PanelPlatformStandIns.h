#pragma once

#include <string>
#include <vector>

// Linked into a test in place of two of the program's own platform calls: the
// shell's "open" action, which records the address instead, and the display
// depth, which answers what the test set. The program itself has neither.
namespace stand_in {

// Every address handed to the shell, in order.
std::vector<std::string>& OpenedAddresses();

// The display depth reported while one lives; 32 bits otherwise.
class ReportedDisplayDepth {
 public:
  explicit ReportedDisplayDepth(int bitsPerPixel);
  ~ReportedDisplayDepth();
  ReportedDisplayDepth(const ReportedDisplayDepth&) = delete;
  ReportedDisplayDepth& operator=(const ReportedDisplayDepth&) = delete;
};

}  // namespace stand_in
