#include "BlockingDialogs.h"

#include <algorithm>
#include <iterator>

namespace command_line {
namespace {

// The parts of the program's state that a request changes and a dialog's
// OK or Cancel writes.
enum Part : unsigned {
  kRate = 1U << 0U,
  // The shares and pauses of the breath.
  kPattern = 1U << 1U,
  kShape = 1U << 2U,
  kAppearance = 1U << 3U,
  kSound = 1U << 4U,
  kPause = 1U << 5U,
  kSession = 1U << 6U,
};

unsigned PartsChangedBy(const Request& request) {
  unsigned parts = 0;
  if (request.rateHundredths || request.patternName) parts |= kRate;
  if (request.mode || request.patternName) parts |= kPattern;
  if (request.shapeName) parts |= kShape;
  if (request.ChangesAppearance()) parts |= kAppearance;
  if (request.ChangesSound()) parts |= kSound;
  // A session's start lets a paused pacer go on.
  if (request.pause || request.sessionMinutes) parts |= kPause;
  if (request.sessionMinutes || request.endSession) parts |= kSession;
  return parts;
}

// Each dialog, in the order of Dialog: its title, as the user knows it, and
// what its OK or Cancel writes.
struct DialogTraits {
  const char* name;
  unsigned partsWritten;
};
constexpr DialogTraits kDialogs[] = {
    {"Change Rate", kRate},
    // A new pacer plays the stored pattern, and OK, which plays nothing of
    // its own, would leave that playing in place of the one chosen.
    {"Special Modes", kPattern | kShape},
    {"Your Special Mode", kPattern},
    // OK writes the appearance into the current pacer's own file: after a
    // change of pacer, into the new one's.
    {"Change Appearance", kAppearance | kShape},
    {"Change Shape", kShape},
    // Start replaces a session that runs and lets the pacer go on.
    {"Breathing Session", kPause | kSession},
    {"Preferences", kSound},
    // It saves the rate and pattern it opened on as the current ones.
    {"Save Pattern", kRate | kPattern},
};
static_assert(std::size(kDialogs) == kDialogCount, "every dialog has its traits");

const DialogTraits& TraitsOf(Dialog dialog) { return kDialogs[static_cast<int>(dialog)]; }

}  // namespace

const char* DialogName(Dialog dialog) { return TraitsOf(dialog).name; }

bool WritesOver(Dialog dialog, const Request& request) {
  return (TraitsOf(dialog).partsWritten & PartsChangedBy(request)) != 0;
}

std::optional<Dialog> CBlockingDialogs::Refusing(const Request& request) const {
  if (request.exitProgram) return std::nullopt;
  const auto refusing =
      std::find_if(open_.rbegin(), open_.rend(), [&](Dialog dialog) { return WritesOver(dialog, request); });
  if (refusing == open_.rend()) return std::nullopt;
  return *refusing;
}

CBlockingDialog::CBlockingDialog(CBlockingDialogs& dialogs, Dialog dialog)
    : dialogs_(dialogs), dialog_(dialog) {
  dialogs_.open_.push_back(dialog_);
}

CBlockingDialog::~CBlockingDialog() {
  // Modal dialogs close in the reverse order of their opening.
  const auto last = std::find(dialogs_.open_.rbegin(), dialogs_.open_.rend(), dialog_);
  if (last != dialogs_.open_.rend()) dialogs_.open_.erase(std::next(last).base());
}

}  // namespace command_line
