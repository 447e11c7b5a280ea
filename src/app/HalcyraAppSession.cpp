// Everyday control: the user's pause of the pacer and timed breathing
// sessions with their practice log.
#include <string>

#include "BreathingSessionDlg.h"
#include "CommandIds.h"
#include "HalcyraApp.h"
#include "MainFrame.h"
#include "PracticeLog.h"
#include "PracticeLogFile.h"

namespace {
constexpr char kPauseText[] = "Pause pacer";
constexpr char kResumeText[] = "Resume pacer";
constexpr char kSessionText[] = "Breathing session...";
constexpr int64_t kMinuteMs = 60 * 1000;
// The log keeps tenths of a minute.
constexpr int64_t kTenthMinuteMs = kMinuteMs / 10;

std::string EndSessionText(int minutesLeft) {
  return "End session (" + std::to_string(minutesLeft) + " min left)";
}

std::string SessionDoneText(int minutes) {
  return "Session done: " + std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes") +
         " of breathing.";
}

void SetItemText(HMENU popup, UINT command, const std::string& text) {
  ModifyMenuA(popup, command, MF_BYCOMMAND | MF_STRING, command, text.c_str());
}
}  // namespace

void CHalcyraApp::PausePacer() {
  pacer.Window().PauseByUser();
  if (mainFrame_ != nullptr) mainFrame_->ShowPausedInTrayTip(true);
  FollowPacerInSight();
}

void CHalcyraApp::ResumePacer() {
  pacer.Window().ResumeByUser();
  if (mainFrame_ != nullptr) mainFrame_->ShowPausedInTrayTip(false);
  FollowPacerInSight();
}

void CHalcyraApp::TogglePause() {
  if (PacerPausedByUser())
    ResumePacer();
  else
    PausePacer();
}

void CHalcyraApp::BreathingSession() {
  if (session_) {
    EndSession();
    return;
  }
  const CivilDate today = LocalToday();
  const std::optional<std::string> log = CPracticeLogFile(practiceLogPath).ReadText();
  CBreathingSessionDlg dialog;
  // A log that cannot be read shows no days; it is left as it is.
  dialog.SetPractice(practice_log::Summarise(practice_log::Read(log.value_or(std::string())), today), today);
  dialog.SetLogNotWritten(practiceLogNotWritten_);
  // Start resumes the pacer: a pause or a session asked for meanwhile would
  // not stand.
  const command_line::CBlockingDialog blocking(blockingDialogs_, command_line::Dialog::kBreathingSession);
  if (dialog.DoModal() == IDOK) StartSession(dialog.GetMinutes(), dialog.GetEnd());
}

void CHalcyraApp::StartSession(int minutes, SessionEnd end) {
  if (session_) EndSession();
  ResumePacer();
  session_.emplace(RunningSession{CSessionClock(minutes * kMinuteMs, sessionTime_(), PacerPlaysInSight()),
                                  minutes, end, LocalToday()});
}

void CHalcyraApp::EndSession() {
  if (session_) FinishSession(false);
}

void CHalcyraApp::FinishSession(bool completed) {
  const RunningSession ended = *session_;
  session_.reset();
  // To the nearest tenth, so that a short session leaves more than nothing.
  const int64_t playedTenths = (ended.clock.CountedMs(sessionTime_()) + kTenthMinuteMs / 2) / kTenthMinuteMs;
  practiceLogNotWritten_ = !CPracticeLogFile(practiceLogPath).AddSession(ended.day, playedTenths);
  if (!completed) return;
  if (ended.end == SessionEnd::kPausePacer) PausePacer();
  if (mainFrame_ != nullptr) mainFrame_->ShowTrayBalloon(SessionDoneText(ended.minutes));
}

void CHalcyraApp::EndSessionDueAt(PhaseState entered) {
  // The hold after the exhale is over: the breath under way has ended.
  if (entered == PhaseState::kInhale && session_ && session_->clock.IsDue(sessionTime_()))
    FinishSession(true);
}

bool CHalcyraApp::PacerPlaysInSight() const {
  return pacer.Playing() && !pacer.Window().IsPaused() && !pacer.Window().IsPausedByUser();
}

void CHalcyraApp::FollowSessionClock() {
  if (session_) session_->clock.SetCounting(PacerPlaysInSight(), sessionTime_());
}

void CHalcyraApp::RunEverydayRequest(const command_line::Request& request) {
  if (request.pause == command_line::PauseChange::kPause) PausePacer();
  if (request.pause == command_line::PauseChange::kResume) ResumePacer();
  if (request.pause == command_line::PauseChange::kToggle) TogglePause();
  if (request.endSession) EndSession();
  if (request.sessionMinutes) StartSession(*request.sessionMinutes, SessionEnd::kPausePacer);
}

void CHalcyraApp::ShowPauseAndSessionState(HMENU popup) const {
  SetItemText(popup, command::kPausePacer, PacerPausedByUser() ? kResumeText : kPauseText);
  SetItemText(popup, command::kBreathingSession,
              session_ ? EndSessionText(session_->clock.MinutesLeft(sessionTime_())) : kSessionText);
}
