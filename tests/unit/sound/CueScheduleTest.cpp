#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CueSchedule.h"

namespace {

// The two lengths differ so that the length in a cue shows which phase's pace it took.
constexpr uint32_t kInhaleMs = 3000;
constexpr uint32_t kExhaleMs = 2000;

enum class Event { kEnter, kStop, kUnseen, kSeen };

// One step of a script: what the pacer did, and what the output is to do.
struct Step {
  Event event;
  PhaseState phase;
  CueAction expected;
  // How long the phase entered plays.
  uint32_t phaseMs = 0;
};

const CueAction kNothing{};
// The kind and the length are fillers here, since Describe leaves them out for a stop.
const CueAction kStop{CueAction::What::kStop, CueKind::kInhale, 0};
const CueAction kInhaleCue{CueAction::What::kPlay, CueKind::kInhale, kInhaleMs};
const CueAction kExhaleCue{CueAction::What::kPlay, CueKind::kExhale, kExhaleMs};

Step Enter(PhaseState phase, CueAction expected) {
  return {Event::kEnter, phase, expected, phase == PhaseState::kExhale ? kExhaleMs : kInhaleMs};
}
Step EnterLasting(PhaseState phase, uint32_t phaseMs, CueAction expected) {
  return {Event::kEnter, phase, expected, phaseMs};
}
Step Stopped() { return {Event::kStop, PhaseState::kIdle, kStop}; }
Step Unseen() { return {Event::kUnseen, PhaseState::kIdle, kStop}; }
Step Seen() { return {Event::kSeen, PhaseState::kIdle, kNothing}; }

// Kind and length enter the text only for a play, so two stops compare equal whatever else they
// hold.
std::string Describe(const CueAction& action) {
  switch (action.what) {
    case CueAction::What::kNothing:
      return "nothing";
    case CueAction::What::kStop:
      return "stop";
    case CueAction::What::kPlay:
      return std::string(action.kind == CueKind::kInhale ? "inhale" : "exhale") + " cue of " +
             std::to_string(action.phaseMs) + " ms";
  }
  // Reached only by a value outside the enumerators; it gives such a value a text that matches
  // none of the expected ones.
  return "?";
}

void RunScript(CCueSchedule& schedule, const std::vector<Step>& script) {
  for (std::size_t i = 0; i < script.size(); ++i) {
    const Step& step = script[i];
    CueAction action;
    switch (step.event) {
      case Event::kEnter:
        action = schedule.OnPhaseEntered(step.phase, step.phaseMs);
        break;
      case Event::kStop:
        action = schedule.OnStopped();
        break;
      case Event::kUnseen:
        action = schedule.OnUnseen();
        break;
      case Event::kSeen:
        schedule.OnSeen();
        break;
    }
    EXPECT_EQ(Describe(action), Describe(step.expected)) << "at step " << i;
  }
}

using enum PhaseState;

TEST(CueScheduleTest, RingsAtTheStartOfEachInhaleAndExhaleOnly) {
  CCueSchedule schedule;
  RunScript(schedule,
            {Enter(kInhale, kInhaleCue), Enter(kHoldAfterInhale, kNothing), Enter(kExhale, kExhaleCue),
             Enter(kHoldAfterExhale, kNothing), Enter(kInhale, kInhaleCue), Enter(kHoldAfterInhale, kNothing),
             Enter(kExhale, kExhaleCue)});
}

// A cue that fills its phase has to be ended when a hold begins, where the default span expects
// nothing to be done.
TEST(CueScheduleTest, AWholePhaseCueStopsInTheHolds) {
  CCueSchedule schedule;
  schedule.SetSpan(CueSpan::kWholePhase);
  RunScript(schedule, {Enter(kInhale, kInhaleCue), Enter(kHoldAfterInhale, kStop), Enter(kExhale, kExhaleCue),
                       Enter(kHoldAfterExhale, kStop), Enter(kInhale, kInhaleCue)});
}

TEST(CueScheduleTest, ARestartInMidPhaseGoesOnWithTheCueItHas) {
  CCueSchedule schedule;
  // A restart reports the phase its frames go on with: in mid-inhale and in
  // mid-exhale the one they are in, and nothing new plays. Frames run back
  // after a restart turn into the inhale later, which cues it.
  RunScript(schedule,
            {Enter(kInhale, kInhaleCue), Enter(kInhale, kNothing), Enter(kInhale, kNothing),
             Enter(kHoldAfterInhale, kNothing), Enter(kExhale, kExhaleCue), Enter(kExhale, kNothing),
             Enter(kInhale, kInhaleCue), Enter(kHoldAfterInhale, kNothing), Enter(kExhale, kExhaleCue)});
}

TEST(CueScheduleTest, ARestartInTheHoldAfterTheInhaleStartsTheExhaleForAsLongAsItPlays) {
  CCueSchedule schedule;
  // The frames turn back at once, at the inhale's pace.
  const CueAction turnedBack{CueAction::What::kPlay, CueKind::kExhale, kInhaleMs};
  RunScript(schedule, {Enter(kInhale, kInhaleCue), Enter(kHoldAfterInhale, kNothing),
                       EnterLasting(kExhale, kInhaleMs, turnedBack), Enter(kInhale, kInhaleCue)});
}

TEST(CueScheduleTest, ARestartInTheHoldAfterTheExhaleStartsTheInhale) {
  CCueSchedule schedule;
  RunScript(schedule,
            {Enter(kInhale, kInhaleCue), Enter(kHoldAfterInhale, kNothing), Enter(kExhale, kExhaleCue),
             Enter(kHoldAfterExhale, kNothing), Enter(kInhale, kInhaleCue)});
}

// Without the stop, an inhale entered from mid-exhale would count as a restart and stay silent;
// the stop clears that memory, so the same entry plays.
TEST(CueScheduleTest, AStopEndsTheCueAndTheNextPlayIsANewBreath) {
  CCueSchedule schedule;
  RunScript(schedule, {Enter(kInhale, kInhaleCue), Enter(kHoldAfterInhale, kNothing),
                       Enter(kExhale, kExhaleCue), Stopped(), Enter(kInhale, kInhaleCue)});
}

// Phases entered while unseen must still be recorded. Seeing the desktop again plays nothing by
// itself, and the cue returns with the exhale, the next phase that has one.
TEST(CueScheduleTest, NothingPlaysWhileUnseenAndTheCuesGoOnInStepAfterwards) {
  CCueSchedule schedule;
  RunScript(schedule, {Enter(kInhale, kInhaleCue), Unseen(), Enter(kHoldAfterInhale, kNothing),
                       Enter(kExhale, kNothing), Enter(kHoldAfterExhale, kNothing), Enter(kInhale, kNothing),
                       // Seen again in mid-inhale: the next phase change cues.
                       Seen(), Enter(kHoldAfterInhale, kNothing), Enter(kExhale, kExhaleCue)});
}

TEST(CueScheduleTest, ARestartWhileUnseenIsFollowedWithoutACue) {
  CCueSchedule schedule;
  // Paused in mid-exhale, then a Preview restarts the pacer: the motion goes
  // on backwards, so no cue plays once it is seen until it turns.
  RunScript(schedule,
            {Enter(kInhale, kInhaleCue), Enter(kHoldAfterInhale, kNothing), Enter(kExhale, kExhaleCue),
             Unseen(), Enter(kExhale, kNothing), Seen(), Enter(kInhale, kInhaleCue),
             Enter(kHoldAfterInhale, kNothing), Enter(kExhale, kExhaleCue)});
}

}  // namespace
