/*
 * Drives a cue schedule through scripts of pacer events and checks the action it answers at each
 * step. A script is a list of steps built by small helpers, and RunScript feeds them in order to
 * one schedule, whose memory of earlier phases decides the later answers. Actions are compared as
 * text, which makes a failure readable. The scripts cover normal breathing, restarts in each
 * phase, stops, and spells in which the desktop is unseen.
 */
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
  // The phase counts only for kEnter; the other events carry kIdle as a filler.
  Event event;
  PhaseState phase;
  CueAction expected;
};

const CueAction kNothing{};
// The kind and the length are fillers here, since Describe leaves them out for a stop.
const CueAction kStop{CueAction::What::kStop, CueKind::kInhale, 0};
const CueAction kInhaleCue{CueAction::What::kPlay, CueKind::kInhale, kInhaleMs};
const CueAction kExhaleCue{CueAction::What::kPlay, CueKind::kExhale, kExhaleMs};

Step Enter(PhaseState phase, CueAction expected) { return {Event::kEnter, phase, expected}; }
Step Stopped() { return {Event::kStop, PhaseState::kIdle, kStop}; }
Step Unseen() { return {Event::kUnseen, PhaseState::kIdle, kStop}; }
// OnSeen gives no action to compare, so the step expects the untouched default one.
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

// The schedule comes by reference, so a span set beforehand stays in force and its state carries
// from step to step.
void RunScript(CCueSchedule& schedule, const std::vector<Step>& script) {
  for (std::size_t i = 0; i < script.size(); ++i) {
    const Step& step = script[i];
    // Made anew in each round, so a kSeen step cannot inherit the action of the step before.
    CueAction action;
    switch (step.event) {
      case Event::kEnter:
        // Both lengths go in at each entry; the schedule has to pick the one that fits the cue.
        action = schedule.OnPhaseEntered(step.phase, kInhaleMs, kExhaleMs);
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
    // Steps are counted from 0 in the message.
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
  // Restarts always enter the inhale: in mid-inhale and in mid-exhale the
  // motion goes on, and nothing new plays.
  RunScript(schedule,
            {Enter(kInhale, kInhaleCue), Enter(kInhale, kNothing), Enter(kInhale, kNothing),
             Enter(kHoldAfterInhale, kNothing), Enter(kExhale, kExhaleCue), Enter(kInhale, kNothing),
             Enter(kHoldAfterInhale, kNothing), Enter(kExhale, kExhaleCue)});
}

TEST(CueScheduleTest, ARestartInTheHoldAfterTheInhaleStartsTheExhaleAtTheInhalesPace) {
  CCueSchedule schedule;
  // From the full hold the motion can only go back, so entering the inhale yields an exhale cue.
  // It lasts 3000 ms, the inhale's length, and not the exhale's 2000.
  const CueAction turnedBack{CueAction::What::kPlay, CueKind::kExhale, kInhaleMs};
  RunScript(schedule,
            {Enter(kInhale, kInhaleCue), Enter(kHoldAfterInhale, kNothing), Enter(kInhale, turnedBack)});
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
  // on backwards, so no inhale cue plays once it is seen.
  RunScript(schedule, {Enter(kInhale, kInhaleCue), Enter(kHoldAfterInhale, kNothing),
                       Enter(kExhale, kExhaleCue), Unseen(), Enter(kInhale, kNothing), Seen(),
                       Enter(kHoldAfterInhale, kNothing), Enter(kExhale, kExhaleCue)});
}

}  // namespace
