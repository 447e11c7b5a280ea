#pragma once

// The dialogs open at this moment whose OK or Cancel would write over what a
// request from the command line changes: while any is open, a request is
// refused whole. A dialog flow of that kind holds a CBlockingDialog for as
// long as its dialog is modal; dialogs that only show something, or act at
// once, hold none.
namespace command_line {

class CBlockingDialogs {
 public:
  [[nodiscard]] bool AnyOpen() const { return open_ > 0; }

 private:
  friend class CBlockingDialog;
  // Dialogs nest: Your Special Mode opens over Special Modes.
  int open_ = 0;
};

class CBlockingDialog {
 public:
  explicit CBlockingDialog(CBlockingDialogs& dialogs) : dialogs_(dialogs) { ++dialogs_.open_; }
  ~CBlockingDialog() { --dialogs_.open_; }
  CBlockingDialog(const CBlockingDialog&) = delete;
  CBlockingDialog& operator=(const CBlockingDialog&) = delete;

 private:
  CBlockingDialogs& dialogs_;
};

}  // namespace command_line
