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
// interval the timer runs at until the next tick.
struct Tick {
  std::optional<uint32_t> frame;
  PhaseState state;
  uint32_t intervalMs;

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
    const std::optional<uint32_t> frame = StepPingPong(position_, frameCount_);
    intervalMs_ = machine_.Start(timing_);
    return frame;
  }

  Tick NextTick() {
    const std::optional<uint32_t> frame = StepPingPong(position_, frameCount_);
    if (const std::optional<uint32_t> next = machine_.Step(position_, frameCount_, timing_))
      intervalMs_ = *next;
    return {frame, machine_.State(), intervalMs_};
  }

  std::vector<Tick> NextTicks(int count) {
    std::vector<Tick> ticks;
    for (int i = 0; i < count; ++i) ticks.push_back(NextTick());
    return ticks;
  }

  PhaseState State() const { return machine_.State(); }
  uint32_t IntervalMs() const { return intervalMs_; }
  void SetPosition(int32_t position) { position_ = position; }
  int32_t Position() const { return position_; }

 private:
  uint32_t frameCount_;
  const CBreathTiming& timing_;
  CPhaseMachine machine_;
  int32_t position_ = 0;
  uint32_t intervalMs_ = 0;
};

class PhaseMachineTest : public ::testing::Test {
 protected:
  // Twelve breaths a minute, 60 % inhale, quarter-second holds; with 30 frames
  // 99 ms per inhale frame and 66 ms per exhale frame.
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
  EXPECT_EQ(machine.Start(timing), 99u);
  EXPECT_EQ(machine.State(), kInhale);
}

TEST_F(PhaseMachineTest, FiveFramesRunForwardHoldBackAndHold) {
  timing.ComputeFrameIntervals(5);  // 2999 / 5 and 1999 / 5
  timing.SetPauses(400, 700);
  PacerSimulation pacer(5, timing);
  EXPECT_EQ(pacer.Play(), 0u);
  EXPECT_EQ(pacer.IntervalMs(), 599u);
  const std::vector<Tick> expected = {
      {1, kInhale, 599}, {2, kInhale, 599}, {3, kInhale, 599},          {4, kHoldAfterInhale, 700},
      {3, kExhale, 399}, {2, kExhale, 399}, {1, kHoldAfterExhale, 400}, {0, kInhale, 599},
      {1, kInhale, 599}, {2, kInhale, 599}, {3, kInhale, 599},          {4, kHoldAfterInhale, 700},
  };
  EXPECT_EQ(pacer.NextTicks(static_cast<int>(expected.size())), expected);
}

TEST_F(PhaseMachineTest, OneBreathOfThirtyFramesLastsTheFormulasLength) {
  PacerSimulation pacer(30, timing);
  pacer.Play();
  // Time from one end of the hold after the exhale to the next, tick by tick.
  uint64_t elapsedMs = 0;
  uint64_t breathStartMs = 0;
  std::vector<uint64_t> breathLengths;
  for (int i = 0; i < 3 * 58 + 30; ++i) {
    elapsedMs += pacer.IntervalMs();
    const PhaseState before = pacer.State();
    pacer.NextTick();
    if (before == kHoldAfterExhale) {
      if (breathStartMs != 0) breathLengths.push_back(elapsedMs - breathStartMs);
      breathStartMs = elapsedMs;
    }
  }
  // (30 - 1) x 99 + 250 + (30 - 3) x 66 + 250.
  EXPECT_EQ(breathLengths, (std::vector<uint64_t>{5153, 5153}));
}

TEST_F(PhaseMachineTest, OneFrameStaysBreathingInForGood) {
  PacerSimulation pacer(1, timing);
  EXPECT_EQ(pacer.Play(), 0u);
  for (const Tick& tick : pacer.NextTicks(5)) EXPECT_EQ(tick, (Tick{std::nullopt, kInhale, 99}));
}

TEST_F(PhaseMachineTest, TwoFramesHoldOnceThenAlternateBreathingOut) {
  PacerSimulation pacer(2, timing);
  EXPECT_EQ(pacer.Play(), 0u);
  const std::vector<Tick> expected = {
      {1, kHoldAfterInhale, 250}, {0, kExhale, 66}, {1, kExhale, 66}, {0, kExhale, 66}, {1, kExhale, 66},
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
      {2, kInhale, 599}, {1, kInhale, 599}, {0, kInhale, 599},          {1, kInhale, 599},
      {2, kInhale, 599}, {3, kInhale, 599}, {4, kHoldAfterInhale, 250},
  };
  EXPECT_EQ(pacer.NextTicks(7), expected);
}

TEST_F(PhaseMachineTest, TheMostNegativePositionIsNotTheEndOfTheInhale) {
  CPhaseMachine machine;
  machine.Start(timing);
  EXPECT_EQ(machine.Step(INT32_MIN, 0, timing), std::nullopt);
  EXPECT_EQ(machine.Step(-30, 30, timing), 250u);
}

}  // namespace
