// Everyday control: the user's pause of the pacer and timed breathing
// sessions with their practice log.
#include <algorithm>
#include <string>

#include "BreathingSessionDlg.h"
#include "PauseAndSessionPart.h"
#include "PracticeLog.h"
#include "PracticeLogFile.h"

namespace {
// Milliseconds since the system started, which never runs backward.
int64_t SystemTickMs() { return static_cast<int64_t>(GetTickCount64()); }

constexpr char kPauseText[] = "Pause pacer";
constexpr char kResumeText[] = "Resume pacer";
constexpr char kSessionText[] = "Breathing session...";
constexpr int64_t kMinuteMs = 60 * 1000;
// The log keeps tenths of a minute.
constexpr int64_t kTenthMinuteMs = kMinuteMs / 10;
// The session's timer looks again at least this often, so that a clock
// that counts on from a change (a new rate, a test's own clock) is followed.
constexpr int64_t kLongestWatchMs = 1000;

std::string EndSessionText(int minutesLeft) {
  return "End session (" + std::to_string(minutesLeft) + " min left)";
}

// What the balloon says of a session that ran its time: the minutes the log
// got, the breath that ended it with them.
std::string SessionDoneText(int64_t loggedTenths) {
  return "Session done: " + practice_log::MinutesPhrase(loggedTenths) + " of breathing.";
}

// How long one breath of the pacer lasts, its holds with it.
int64_t BreathMs(const CBreathTiming& timing) {
  return static_cast<int64_t>(kMinuteMs / timing.Rate()) + timing.PauseAfterExhaleMs() +
         timing.PauseAfterInhaleMs();
}

void SetItemText(HMENU popup, UINT command, const std::string& text) {
  ModifyMenuA(popup, command, MF_BYCOMMAND | MF_STRING, command, text.c_str());
}
}  // namespace

CPauseAndSessionPart::CPauseAndSessionPart(CPartHost& host, CPacerController& pacer,
                                           command_line::CBlockingDialogs& blocking)
    : host_(host), pacer_(pacer), blocking_(blocking), sessionTime_(&SystemTickMs) {}

void CPauseAndSessionPart::OnCommand(UINT id) {
  if (id == command::kPausePacer) TogglePause();
  if (id == command::kBreathingSession) BreathingSession();
}

void CPauseAndSessionPart::PausePacer() {
  pacer_.Window().PauseByUser();
  host_.ShowPausedInTrayTip(true);
  host_.PacerSightChanged();
}

void CPauseAndSessionPart::ResumePacer() {
  pacer_.Window().ResumeByUser();
  host_.ShowPausedInTrayTip(false);
  host_.PacerSightChanged();
}

void CPauseAndSessionPart::TogglePause() {
  if (PacerPausedByUser())
    ResumePacer();
  else
    PausePacer();
}

void CPauseAndSessionPart::BreathingSession() {
  if (session_) {
    EndSession();
    return;
  }
  const CivilDate today = LocalToday();
  const PracticeLogReading log = CPracticeLogFile(practiceLogPath).Read();
  CBreathingSessionDlg dialog;
  // A log that cannot be read shows no days; it is left as it is.
  dialog.SetPractice(practice_log::Summarise(practice_log::Read(log.text.value_or(std::string())), today),
                     today);
  dialog.SetLogNotes(practiceLogNotWritten_, log.tooLarge);
  dialog.SetPacerPlays(PacerPlays());
  // Start resumes the pacer: a pause or a session asked for meanwhile would
  // not stand.
  const command_line::CBlockingDialog blocking(blocking_, command_line::Dialog::kBreathingSession);
  if (dialog.DoModal() == IDOK) StartSession(dialog.GetMinutes(), dialog.GetEnd());
}

void CPauseAndSessionPart::StartSession(int minutes, SessionEnd end) {
  // Its clock would never count.
  if (!PacerPlays()) return;
  if (session_) EndSession();
  ResumePacer();
  session_.emplace(RunningSession{CSessionClock(minutes * kMinuteMs, sessionTime_(), PacerPlaysInSight()),
                                  end, LocalToday()});
  WatchSession();
}

void CPauseAndSessionPart::EndSession() {
  if (session_) FinishSession(false);
}

void CPauseAndSessionPart::FinishSession(bool completed) {
  const RunningSession ended = *session_;
  session_.reset();
  sessionTimer_.Disarm();
  // To the nearest tenth, so that a short session leaves more than nothing.
  const int64_t playedTenths = (ended.clock.CountedMs(sessionTime_()) + kTenthMinuteMs / 2) / kTenthMinuteMs;
  practiceLogNotWritten_ = !CPracticeLogFile(practiceLogPath).AddSession(ended.day, playedTenths);
  if (!completed) return;
  if (ended.end == SessionEnd::kPausePacer) PausePacer();
  host_.ShowTrayBalloon(SessionDoneText(playedTenths));
}

void CPauseAndSessionPart::OnPhaseEntered(PhaseState entered) {
  // The hold after the exhale is over: the breath under way has ended.
  if (entered == PhaseState::kInhale && session_ && session_->clock.IsDue(sessionTime_()))
    FinishSession(true);
}

bool CPauseAndSessionPart::PacerPlays() const {
  return pacer_.Playing() && pacer_.Animation().FrameCount() > 0;
}

bool CPauseAndSessionPart::PacerPlaysInSight() const {
  return PacerPlays() && !pacer_.Window().IsPaused() && !pacer_.Window().IsPausedByUser();
}

void CPauseAndSessionPart::FollowSessionClock() {
  if (!session_) return;
  session_->clock.SetCounting(PacerPlaysInSight(), sessionTime_());
  WatchSession();
}

void CPauseAndSessionPart::WatchSession() {
  if (!session_ || !session_->clock.Counting()) {
    sessionTimer_.Disarm();
    return;
  }
  const int64_t leftMs = session_->clock.MsLeft(sessionTime_(), BreathMs(pacer_.Window().Timing()));
  sessionTimer_.Arm(static_cast<uint32_t>(std::clamp<int64_t>(leftMs, USER_TIMER_MINIMUM, kLongestWatchMs)));
}

void CPauseAndSessionPart::OnSessionTimer() {
  if (session_ && session_->clock.Counting() &&
      session_->clock.MsLeft(sessionTime_(), BreathMs(pacer_.Window().Timing())) == 0)
    FinishSession(true);
  else
    WatchSession();
}

void CPauseAndSessionPart::RunRequest(const command_line::Request& request) {
  if (request.pause == command_line::PauseChange::kPause) PausePacer();
  if (request.pause == command_line::PauseChange::kResume) ResumePacer();
  if (request.pause == command_line::PauseChange::kToggle) TogglePause();
  if (request.endSession) EndSession();
  if (request.sessionMinutes) StartSession(*request.sessionMinutes, SessionEnd::kPausePacer);
}

void CPauseAndSessionPart::PrepareTrayMenu(HMENU popup) {
  SetItemText(popup, command::kPausePacer, PacerPausedByUser() ? kResumeText : kPauseText);
  SetItemText(popup, command::kBreathingSession,
              session_ ? EndSessionText(session_->clock.MinutesLeft(sessionTime_())) : kSessionText);
}
