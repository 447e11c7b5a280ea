#include "BlockingDialogs.h"

#include <algorithm>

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

unsigned PartsWrittenBy(Dialog dialog) {
  switch (dialog) {
    case Dialog::kChangeRate:
      return kRate;
    case Dialog::kSpecialModes:
      // A new pacer plays the stored pattern, and OK, which plays nothing of
      // its own, would leave that playing in place of the one chosen.
      return kPattern | kShape;
    case Dialog::kYourSpecialMode:
      return kPattern;
    case Dialog::kChangeAppearance:
      // OK writes the appearance into the current pacer's own file: after a
      // change of pacer, into the new one's.
      return kAppearance | kShape;
    case Dialog::kChangeShape:
      return kShape;
    case Dialog::kBreathingSession:
      // Start replaces a session that runs and lets the pacer go on.
      return kPause | kSession;
    case Dialog::kPreferences:
      return kSound;
    case Dialog::kSavePattern:
      // It saves the rate and pattern it opened on as the current ones.
      return kRate | kPattern;
  }
  return 0;
}

}  // namespace

const char* DialogName(Dialog dialog) {
  switch (dialog) {
    case Dialog::kChangeRate:
      return "Change Rate";
    case Dialog::kSpecialModes:
      return "Special Modes";
    case Dialog::kYourSpecialMode:
      return "Your Special Mode";
    case Dialog::kChangeAppearance:
      return "Change Appearance";
    case Dialog::kChangeShape:
      return "Change Shape";
    case Dialog::kBreathingSession:
      return "Breathing Session";
    case Dialog::kPreferences:
      return "Preferences";
    case Dialog::kSavePattern:
      return "Save Pattern";
  }
  return "A dialog";
}

bool WritesOver(Dialog dialog, const Request& request) {
  return (PartsWrittenBy(dialog) & PartsChangedBy(request)) != 0;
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
