#include "BreathingSessionDlg.h"

#include <commctrl.h>

#include "BreathingSessionIds.h"
#include "PracticeChart.h"
#include "ProgramIcon.h"
#include "Scoped.h"
#include "ValueText.h"

namespace {
constexpr COLORREF kBarColour = RGB(120, 170, 200);
constexpr COLORREF kTodayColour = RGB(30, 100, 150);
constexpr COLORREF kLineColour = RGB(160, 160, 160);
// Room around the labels' text.
constexpr int kLabelPadding = 2;

constexpr char kLogNotWrittenNote[] = "The practice log could not be written.";
// Said for a log past the size a log is read at; no session is added to it.
constexpr char kLogTooLargeNote[] = "The practice log is over 4 MiB: it is not shown or added to.";

void FillBox(HDC dc, const RECT& box, COLORREF colour) {
  const fw::ScopedBrush brush(CreateSolidBrush(colour));
  FillRect(dc, &box, brush.Get());
}

// The layout counts from the chart's own corner, so its boxes are shifted by the corner of the
// rectangle being painted.
RECT RectOf(const practice_chart::Box& box, const RECT& origin) {
  return {origin.left + box.left, origin.top + box.top, origin.left + box.right, origin.top + box.bottom};
}
}  // namespace

CBreathingSessionDlg::CBreathingSessionDlg() : CDialog(IDD_BREATHING_SESSION) {}

bool CBreathingSessionDlg::OnInitDialog() {
  ShowIconCentred(ProgramIcon());
  // The range goes in before the position, because the spin control clamps a position to the range
  // it has at that moment.
  SendMessageA(Item(IDC_SESSION_MINUTES_SPIN), UDM_SETRANGE32, CBreathingSessionRules::kShortest,
               CBreathingSessionRules::kLongest);
  rules_.FillControls();
  SendMessageA(Item(IDC_SESSION_MINUTES_SPIN), UDM_SETPOS32, 0, rules_.Minutes());
  // This unticks every button with an id between the two given, so the two ids must bracket this
  // group alone.
  CheckRadioButton(GetSafeHwnd(), IDC_SESSION_END_PAUSE, IDC_SESSION_END_KEEP,
                   rules_.End() == SessionEnd::kPausePacer ? IDC_SESSION_END_PAUSE : IDC_SESSION_END_KEEP);
  ShowPractice();
  // The dialog manager gives the focus to the first tab stop, the minutes box.
  return true;
}

void CBreathingSessionDlg::ShowPractice() const {
  SetItemText(IDC_SESSION_TODAY, "Today: " + practice_log::MinutesPhrase(summary_.todayTenths));
  SetItemText(IDC_SESSION_STREAK, "Days in a row: " + WholeText(summary_.streakDays));
  // A log too large was not written either: the one note says both.
  SetItemText(IDC_SESSION_LOG_NOTE, logTooLarge_ ? kLogTooLargeNote : kLogNotWrittenNote);
  ShowWindow(Item(IDC_SESSION_LOG_NOTE), logNotWritten_ || logTooLarge_ ? SW_SHOWNA : SW_HIDE);
  ShowWindow(Item(IDC_SESSION_PACER_NOTE), pacerPlays_ ? SW_HIDE : SW_SHOWNA);
  EnableWindow(Item(IDOK), pacerPlays_ ? TRUE : FALSE);
}

bool CBreathingSessionDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (id == IDC_SESSION_MINUTES && code == EN_UPDATE) {
    rules_.OnBoxTextChanged();
    return true;
  }
  // Start takes the focus from the box too, so a number being typed is
  // clamped before the application reads it.
  if (id == IDC_SESSION_MINUTES && code == EN_KILLFOCUS) {
    rules_.OnBoxLeft();
    return true;
  }
  if ((id == IDC_SESSION_END_PAUSE || id == IDC_SESSION_END_KEEP) && code == BN_CLICKED) {
    rules_.SetEnd(id == IDC_SESSION_END_PAUSE ? SessionEnd::kPausePacer : SessionEnd::kKeepBreathing);
    return true;
  }
  // Enter reaches a greyed Start too.
  if (id == IDOK && !pacerPlays_) return true;
  // Start with the focus still in the box: the box is left first.
  if (id == IDOK && code == BN_CLICKED) rules_.OnBoxLeft();
  return CDialog::OnCommand(id, code, control);
}

bool CBreathingSessionDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  // For WM_DRAWITEM, wParam is the id of the control to paint, and a result of TRUE reports it as
  // painted.
  if (message != WM_DRAWITEM || wParam != IDC_SESSION_CHART) return false;
  DrawChart(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  result = TRUE;
  return true;
}

void CBreathingSessionDlg::DrawChart(const DRAWITEMSTRUCT& item) const {
  const HDC dc = item.hDC;
  const RECT& area = item.rcItem;
  // A system colour brush belongs to the system and must not be deleted, hence no ScopedBrush as
  // in FillBox.
  FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
  // The dialog's font has to be selected before the metrics are read: the label height comes from
  // them, and the whole layout from that height.
  const auto font = reinterpret_cast<HFONT>(SendMessageA(GetSafeHwnd(), WM_GETFONT, 0, 0));
  const fw::ScopedSelectObject selectedFont(dc, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  const int labelHeight = metrics.tmHeight + 2 * kLabelPadding;
  const practice_chart::Layout layout = practice_chart::LayOut(
      summary_.lastDaysTenths, area.right - area.left, area.bottom - area.top, labelHeight);

  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // The scale: a line at its top with its minutes, and the line the bars stand on.
  RECT scaleLine = {area.left, area.top + layout.top, area.right, area.top + layout.top + 1};
  FillBox(dc, scaleLine, kLineColour);
  RECT scaleLabel = {area.left + kLabelPadding, area.top, area.right, area.top + layout.top};
  const std::string scaleText = WholeText(layout.scaleMinutes) + " min";
  DrawTextA(dc, scaleText.c_str(), -1, &scaleLabel, DT_LEFT | DT_BOTTOM | DT_SINGLELINE);
  RECT baseline = {area.left, area.top + layout.baseline - 1, area.right, area.top + layout.baseline};
  FillBox(dc, baseline, kLineColour);

  // Dates are counted back as day numbers so that labels cross month ends: if today is 1 March,
  // the bar before it is labelled 28 or 29. The last index subtracts 0 and is today.
  const int64_t todayNumber = civil_date::DayNumber(today_);
  for (int day = 0; day < practice_log::kChartDays; ++day) {
    const bool isToday = day == practice_log::kChartDays - 1;
    // A day without practice has a box of no height, so nothing is painted above its label.
    FillBox(dc, RectOf(layout.bars[day], area), isToday ? kTodayColour : kBarColour);
    const CivilDate date = civil_date::FromDayNumber(todayNumber - (practice_log::kChartDays - 1 - day));
    RECT label = RectOf(layout.labels[day], area);
    const std::string dayText = WholeText(date.day);
    DrawTextA(dc, dayText.c_str(), -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

std::string CBreathingSessionDlg::MinutesText() const { return ItemText(IDC_SESSION_MINUTES); }

// The edit control sends EN_UPDATE from inside SetWindowText, which runs the
// change rule again before this returns.
void CBreathingSessionDlg::SetMinutesText(const std::string& text) { SetItemText(IDC_SESSION_MINUTES, text); }
