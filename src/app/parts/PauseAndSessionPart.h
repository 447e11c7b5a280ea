#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "AppPart.h"
#include "BlockingDialogs.h"
#include "BreathingSessionIds.h"
#include "BreathingSessionRules.h"
#include "CivilDate.h"
#include "CommandIds.h"
#include "PacerController.h"
#include "PartHost.h"
#include "SessionClock.h"
#include "SessionTimer.h"

// Everyday control: the user's pause, which holds through every restart,
// lock and change until the user resumes, and timed sessions, whose minutes
// go into the practice log.
class CPauseAndSessionPart final : public CAppPart {
 public:
  // The session's clock: milliseconds on a clock that only runs forward.
  using SessionTime = int64_t (*)();

  CPauseAndSessionPart(CPartHost& host, CPacerController& pacer, command_line::CBlockingDialogs& blocking);
  CPauseAndSessionPart(const CPauseAndSessionPart&) = delete;
  CPauseAndSessionPart& operator=(const CPauseAndSessionPart&) = delete;

  [[nodiscard]] bool OwnsCommand(UINT id) const override {
    return command::range::kPauseAndSession.Holds(id);
  }
  void OnCommand(UINT id) override;
  [[nodiscard]] UINT DialogOf(UINT id) const override {
    return id == command::kBreathingSession ? IDD_BREATHING_SESSION : 0;
  }
  // The texts of the pause and session items as they stand.
  void PrepareTrayMenu(HMENU popup) override;
  // Whether the pacer plays where it can be seen decides what the session's
  // clock counts.
  void OnPacerSightChanged() override { FollowSessionClock(); }
  // A session due ends as its breath ends, when the next inhale begins.
  void OnPhaseEntered(PhaseState entered) override;
  // The minutes of a session cut short by the end of the program count too.
  void OnProgramEnding() override { EndSession(); }
  // The pause and session parts of a second copy's request.
  void RunRequest(const command_line::Request& request) override;

  void PausePacer();
  void ResumePacer();
  void TogglePause();
  [[nodiscard]] bool PacerPausedByUser() const { return pacer_.Window().IsPausedByUser(); }
  // Command 32831: the Breathing Session dialog, or the end of the session
  // that runs.
  void BreathingSession();
  // A session of minutes, resuming the pacer; one that runs ends first.
  // Without a pacer that plays none starts.
  void StartSession(int minutes, SessionEnd end);
  // Ends the session that runs at once, without the balloon; its minutes so
  // far go into the log.
  void EndSession();
  [[nodiscard]] bool SessionRuns() const { return session_.has_value(); }
  void SetSessionTime(SessionTime time) { sessionTime_ = time; }

  // practice.csv; empty when the application-data folder is unknown, and
  // then no session's minutes are kept.
  std::string practiceLogPath;

 private:
  struct RunningSession {
    CSessionClock clock;
    SessionEnd end;
    // The day its minutes count for: the day it began.
    CivilDate day;
  };
  // A pacer plays that shows frames: not a stopped one, nor one whose file
  // did not load.
  [[nodiscard]] bool PacerPlays() const;
  // Whether time now counts toward a session: a pacer plays, the user has
  // not paused it, and the desktop is seen.
  [[nodiscard]] bool PacerPlaysInSight() const;
  // Tells the session's clock whether time counts now.
  void FollowSessionClock();
  // While the session's clock counts, its timer waits for the session's
  // time and one breath more: a pacer whose breath never comes round (one
  // or two frames) ends its session then.
  void WatchSession();
  void OnSessionTimer();
  // The running session's end: its minutes into the log, then, when it ran
  // its time, the chosen ending and the balloon.
  void FinishSession(bool completed);

  CPartHost& host_;
  CPacerController& pacer_;
  command_line::CBlockingDialogs& blocking_;
  SessionTime sessionTime_;
  std::optional<RunningSession> session_;
  CSessionTimer sessionTimer_{[this] { OnSessionTimer(); }};
  // The last session's minutes could not be added to the log.
  bool practiceLogNotWritten_ = false;
};
