#pragma once

#include <windows.h>

// Told what another program hands the main frame with WM_COPYDATA; its
// answer is the message's reply. Any program can send the message, so the
// listener checks the record before it reads it.
class CCopyDataListener {
 public:
  virtual LRESULT OnCopyData(const COPYDATASTRUCT* record) const = 0;

 protected:
  ~CCopyDataListener() = default;
};
