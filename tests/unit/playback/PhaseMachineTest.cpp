#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "BreathTiming.h"
#include "PhaseMachine.h"
#include "PingPong.h"

namespace {

// What one tick of the pacer window did: the frame it drew (none when the
// position pointed past the frames), the phase it left the machine in and the
// interval, in microseconds, to the next tick.
struct Tick {
  std::optional<uint32_t> frame;
  PhaseState state;
  int64_t intervalUs;

  bool operator==(const Tick&) const = default;
};

// Plays frameCount frames as the pacer window does: Play draws the frame at
// the current position and starts breathing in; every tick then draws the
// next frame in ping-pong order before the machine decides.
class PacerSimulation {
 public:
  PacerSimulation(uint32_t frameCount, const CBreathTiming& timing)
      : frameCount_(frameCount), timing_(timing) {}

  std::optional<uint32_t> Play() {
    // The frames go on from the position that Play's own drawing steps on.
    intervalUs_ = machine_.Start(timing_, position_, frameCount_);
    return StepPingPong(position_, frameCount_);
  }

  Tick NextTick() {
    const std::optional<uint32_t> frame = StepPingPong(position_, frameCount_);
    if (const std::optional<int64_t> next = machine_.Step(position_, frameCount_, timing_))
      intervalUs_ = *next;
    return {frame, machine_.State(), intervalUs_};
  }

  std::vector<Tick> NextTicks(int count) {
    std::vector<Tick> ticks;
    for (int i = 0; i < count; ++i) ticks.push_back(NextTick());
    return ticks;
  }

  PhaseState State() const { return machine_.State(); }
  PhaseState Shown() const { return machine_.Shown(); }
  int64_t IntervalUs() const { return intervalUs_; }
  void SetPosition(int32_t position) { position_ = position; }
  int32_t Position() const { return position_; }

 private:
  uint32_t frameCount_;
  const CBreathTiming& timing_;
  CPhaseMachine machine_;
  int32_t position_ = 0;
  int64_t intervalUs_ = 0;
};

class PhaseMachineTest : public ::testing::Test {
 protected:
  // Twelve breaths a minute, 60 % inhale, quarter-second holds; with 30 frames
  // 2999 ms over 29 inhale intervals and 1999 ms over 27 exhale intervals.
  PhaseMachineTest() { timing.ComputeFrameIntervals(30); }
  CBreathTiming timing;
};

constexpr PhaseState kHoldAfterExhale = PhaseState::kHoldAfterExhale;
constexpr PhaseState kInhale = PhaseState::kInhale;
constexpr PhaseState kHoldAfterInhale = PhaseState::kHoldAfterInhale;
constexpr PhaseState kExhale = PhaseState::kExhale;

TEST_F(PhaseMachineTest, IdleUntilStartedAndDoesNothingThen) {
  CPhaseMachine machine;
  EXPECT_EQ(machine.State(), PhaseState::kIdle);
  EXPECT_EQ(machine.Step(30, 30, timing), std::nullopt);
  EXPECT_EQ(machine.State(), PhaseState::kIdle);
  EXPECT_EQ(machine.Start(timing), 103413);
  EXPECT_EQ(machine.State(), kInhale);
}

TEST_F(PhaseMachineTest, FiveFramesRunForwardHoldBackAndHold) {
  timing.ComputeFrameIntervals(5);  // 2999 ms over 4 intervals, 1999 ms over 2
  timing.SetPauses(400, 700);
  PacerSimulation pacer(5, timing);
  EXPECT_EQ(pacer.Play(), 0u);
  EXPECT_EQ(pacer.IntervalUs(), 749750);
  const std::vector<Tick> expected = {
      {1, kInhale, 749750},          {2, kInhale, 749750}, {3, kInhale, 749750},
      {4, kHoldAfterInhale, 700000}, {3, kExhale, 999500}, {2, kExhale, 999500},
      {1, kHoldAfterExhale, 400000}, {0, kInhale, 749750}, {1, kInhale, 749750},
      {2, kInhale, 749750},          {3, kInhale, 749750}, {4, kHoldAfterInhale, 700000},
  };
  EXPECT_EQ(pacer.NextTicks(static_cast<int>(expected.size())), expected);
}

TEST_F(PhaseMachineTest, OneBreathOfThirtyFramesLastsThePeriodAndTheHolds) {
  PacerSimulation pacer(30, timing);
  pacer.Play();
  // Time from one end of the hold after the exhale to the next, tick by tick.
  int64_t elapsedUs = 0;
  int64_t breathStartUs = 0;
  std::vector<int64_t> breathLengths;
  for (int i = 0; i < 3 * 58 + 30; ++i) {
    elapsedUs += pacer.IntervalUs();
    const PhaseState before = pacer.State();
    pacer.NextTick();
    if (before == kHoldAfterExhale) {
      if (breathStartUs != 0) breathLengths.push_back(elapsedUs - breathStartUs);
      breathStartUs = elapsedUs;
    }
  }
  // 29 x 103413 + 250000 + 27 x 74037 + 250000: 5000 ms less the two
  // truncations and a microsecond per interval, and the holds.
  EXPECT_EQ(breathLengths, (std::vector<int64_t>{5497976, 5497976}));
}

// Counts, over one whole breath, the intervals that run at each phase's frame
// interval, as the machine and the ping-pong order play them.
CBreathTiming::PhaseIntervals IntervalsPlayed(uint32_t frameCount, const CBreathTiming& timing) {
  PacerSimulation pacer(frameCount, timing);
  pacer.Play();
  while (pacer.State() != kHoldAfterExhale) pacer.NextTick();
  CBreathTiming::PhaseIntervals played;
  do {
    const PhaseState before = pacer.State();
    pacer.NextTick();
    if (before == kInhale) ++played.inhale;
    if (before == kExhale) ++played.exhale;
  } while (pacer.State() != kHoldAfterExhale);
  return played;
}

TEST_F(PhaseMachineTest, EachPhaseShowsTheIntervalsItsFrameIntervalIsSpreadOver) {
  for (uint32_t frames = 3; frames <= 200; ++frames) {
    const CBreathTiming::PhaseIntervals played = IntervalsPlayed(frames, timing);
    const CBreathTiming::PhaseIntervals shown = CBreathTiming::IntervalsShown(frames);
    EXPECT_EQ(played.inhale, shown.inhale) << frames << " frames";
    EXPECT_EQ(played.exhale, shown.exhale) << frames << " frames";
  }
}

TEST_F(PhaseMachineTest, OneFrameStaysBreathingInForGood) {
  // The whole inhale's share, never 0 nor endless.
  timing.ComputeFrameIntervals(1);
  PacerSimulation pacer(1, timing);
  EXPECT_EQ(pacer.Play(), 0u);
  for (const Tick& tick : pacer.NextTicks(5)) EXPECT_EQ(tick, (Tick{std::nullopt, kInhale, 2999000}));
}

TEST_F(PhaseMachineTest, TwoFramesHoldOnceThenAlternateBreathingOut) {
  // One interval carries each whole share.
  timing.ComputeFrameIntervals(2);
  PacerSimulation pacer(2, timing);
  EXPECT_EQ(pacer.Play(), 0u);
  EXPECT_EQ(pacer.IntervalUs(), 2999000);
  const std::vector<Tick> expected = {
      {1, kHoldAfterInhale, 250000}, {0, kExhale, 1999000}, {1, kExhale, 1999000},
      {0, kExhale, 1999000},         {1, kExhale, 1999000},
  };
  EXPECT_EQ(pacer.NextTicks(5), expected);
}

TEST_F(PhaseMachineTest, NoFramesDrawNothingAndStayBreathingIn) {
  CBreathTiming empty;
  empty.ComputeFrameIntervals(0);
  PacerSimulation pacer(0, empty);
  pacer.Play();
  for (const Tick& tick : pacer.NextTicks(4)) EXPECT_EQ(tick, (Tick{std::nullopt, kInhale, 0}));
}

TEST_F(PhaseMachineTest, ARestartDuringTheExhaleCarriesOnUpwardAndSkipsTheHold) {
  PacerSimulation pacer(5, timing);
  timing.ComputeFrameIntervals(5);
  pacer.Play();
  pacer.NextTicks(5);  // 1 2 3 4, then back to 3
  ASSERT_EQ(pacer.State(), kExhale);
  // The application keeps the position, restarts, and writes it back: Play
  // draws the kept frame and the first tick draws it again.
  const int32_t kept = pacer.Position();
  EXPECT_EQ(pacer.Play(), 2u);
  pacer.SetPosition(kept);
  const std::vector<Tick> expected = {
      {2, kInhale, 749750}, {1, kInhale, 749750}, {0, kInhale, 749750},          {1, kInhale, 749750},
      {2, kInhale, 749750}, {3, kInhale, 749750}, {4, kHoldAfterInhale, 250000},
  };
  EXPECT_EQ(pacer.NextTicks(7), expected);
}

// The phases the frames show as the window reports them: the one Play goes
// on with, then each one a tick enters, until there are as many as wanted.
std::vector<PhaseState> ShownAcrossARestart(PacerSimulation& pacer, int ticksBefore, std::size_t wanted) {
  pacer.Play();
  std::vector<PhaseState> shown = {pacer.Shown()};
  const auto tick = [&] {
    const PhaseState before = pacer.Shown();
    pacer.NextTick();
    if (pacer.Shown() != before) shown.push_back(pacer.Shown());
  };
  for (int i = 0; i < ticksBefore; ++i) tick();
  // The application's restart: the position kept, Play, the position back.
  const int32_t kept = pacer.Position();
  pacer.Play();
  pacer.SetPosition(kept);
  shown.push_back(pacer.Shown());
  for (int i = 0; i < 30 && shown.size() < wanted; ++i) tick();
  return shown;
}

TEST_F(PhaseMachineTest, ARestartInEachPhaseShowsEveryInhaleAndExhaleOnce) {
  timing.ComputeFrameIntervals(5);
  struct Case {
    const char* restartedIn;
    int ticksBefore;
    std::vector<PhaseState> shown;
  };
  // Five frames: the inhale draws 1 to 4, the hold 3, the exhale 2 and 1,
  // the hold 0. A phase reported twice in a row is one the restart goes on
  // with; frames that run back turn into the inhale at frame 0.
  const std::vector<Case> cases = {
      {"mid-inhale", 2, {kInhale, kInhale, kHoldAfterInhale, kExhale, kHoldAfterExhale, kInhale}},
      {"the hold after the inhale", 4, {kInhale, kHoldAfterInhale, kExhale, kInhale, kHoldAfterInhale}},
      {"mid-exhale", 6, {kInhale, kHoldAfterInhale, kExhale, kExhale, kInhale, kHoldAfterInhale}},
      {"the hold after the exhale",
       7,
       {kInhale, kHoldAfterInhale, kExhale, kHoldAfterExhale, kInhale, kHoldAfterInhale}},
  };
  for (const Case& c : cases) {
    PacerSimulation pacer(5, timing);
    EXPECT_EQ(ShownAcrossARestart(pacer, c.ticksBefore, c.shown.size()), c.shown)
        << "restarted in " << c.restartedIn;
  }
}

TEST_F(PhaseMachineTest, TheMostNegativePositionIsNotTheEndOfTheInhale) {
  CPhaseMachine machine;
  machine.Start(timing);
  EXPECT_EQ(machine.Step(INT32_MIN, 0, timing), std::nullopt);
  EXPECT_EQ(machine.Step(-30, 30, timing), 250000);
}

}  // namespace
