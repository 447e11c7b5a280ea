#pragma once

#include <vector>

#include "WinApp.h"

// An application object that notes every command the frame passes on to it.
class RecordingApp : public fw::CWinApp {
 public:
  std::vector<UINT> commands;
  bool OnCommand(UINT id) override {
    commands.push_back(id);
    return true;
  }
};
