#pragma once

#include <string>
#include <utility>

#include "LinkButton.h"

// A link that opens a web address itself when pressed: the press is taken
// here, so the owning dialog never hears of it.
class CWebLinkButton : public CLinkButton {
 public:
  explicit CWebLinkButton(std::string address) : address_(std::move(address)) {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::string address_;
};
