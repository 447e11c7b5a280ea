#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "BreathingSessionRules.h"
#include "CivilDate.h"
#include "Dialog.h"
#include "PracticeLog.h"

// The Breathing Session dialog: how many minutes to breathe and what the
// pacer does when they are up, above the practice log's last days drawn as a
// chart, today's minutes and the days in a row.
class CBreathingSessionDlg : public fw::CDialog, private CSessionControls {
 public:
  CBreathingSessionDlg();

  // Called before the dialog is shown.
  void SetPractice(const practice_log::Summary& summary, const CivilDate& today) {
    summary_ = summary;
    today_ = today;
  }
  // The last session's minutes could not be added to the log; the log is
  // too large to be read, and so the chart is empty.
  void SetLogNotes(bool notWritten, bool tooLarge) {
    logNotWritten_ = notWritten;
    logTooLarge_ = tooLarge;
  }
  // Without a pacer that plays a session cannot start: the dialog says so,
  // and Start stays greyed.
  void SetPacerPlays(bool plays) { pacerPlays_ = plays; }
  // Read after Start.
  [[nodiscard]] std::int32_t GetMinutes() const { return rules_.Minutes(); }
  [[nodiscard]] SessionEnd GetEnd() const { return rules_.End(); }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  std::string MinutesText() const override;
  void SetMinutesText(const std::string& text) override;

  void ShowPractice() const;
  void DrawChart(const DRAWITEMSTRUCT& item) const;

  CBreathingSessionRules rules_{*this};
  practice_log::Summary summary_;
  CivilDate today_;
  bool logNotWritten_ = false;
  bool logTooLarge_ = false;
  bool pacerPlays_ = true;
};
