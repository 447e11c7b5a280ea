#pragma once

#include <windows.h>

#include "CopyDataListener.h"

class CCommandLinePart;

// The main frame's WM_COPYDATA: a second copy's arguments. Any program can
// send the message, so the record is checked before it is read, and its
// arguments are checked again as the second copy checked them.
class CCommandLineReceiver : public CCopyDataListener {
 public:
  explicit CCommandLineReceiver(CCommandLinePart& commandLine) : commandLine_(commandLine) {}
  CCommandLineReceiver(const CCommandLineReceiver&) = delete;
  CCommandLineReceiver& operator=(const CCommandLineReceiver&) = delete;

  // Answers the reply: 0 for a record that is not this program's request.
  LRESULT OnCopyData(const COPYDATASTRUCT* record) const override;

 private:
  CCommandLinePart& commandLine_;
};
