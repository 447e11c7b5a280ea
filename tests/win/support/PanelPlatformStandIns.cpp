/*
 * Keeps the recorded addresses and the reported depth in process-wide state that the two replaced
 * platform calls and the tests share.
 */
#include "PanelPlatformStandIns.h"

#include "DisplayDepth.h"
#include "ShellOpen.h"

namespace stand_in {
namespace {

constexpr int kGoodDepth = 32;
int reportedDepth = kGoodDepth;

}  // namespace

std::vector<std::string>& OpenedAddresses() {
  static std::vector<std::string> addresses;
  return addresses;
}

ReportedDisplayDepth::ReportedDisplayDepth(int bitsPerPixel) { reportedDepth = bitsPerPixel; }

// Goes back to 32, not to a depth that an enclosing object had set.
ReportedDisplayDepth::~ReportedDisplayDepth() { reportedDepth = kGoodDepth; }

}  // namespace stand_in

void OpenWithShell(const std::string& address) { stand_in::OpenedAddresses().push_back(address); }

int DisplayBitsPerPixel(HWND) { return stand_in::reportedDepth; }
