#include "PacerController.h"

#include "EngineResult.h"
#include "EngineUtil.h"
#include "PacerHandover.h"

namespace {
// The program file's module, as everywhere in the program: the pacer window's
// class is registered for it.
HINSTANCE ProgramInstance() { return GetModuleHandleA(nullptr); }
}  // namespace

bool CPacerController::StartEngine() {
  if (engineStarted_) return true;
  if (EngineStartup() != engine_result::kDone) return false;
  engineStarted_ = true;
  return true;
}

bool CPacerController::LoadAndPlay(const std::string& pacerPath, const PacerState& state,
                                   const PacerPosition& position) {
  if (window_.Create(ProgramInstance()) != engine_result::kDone) return false;
  // A pacer that cannot be read plays without frames, which shows nothing.
  static_cast<void>(animation_.Load(pacerPath.c_str()));
  HandOverAndPlay(state, position);
  return true;
}

void CPacerController::PlayInstead(const std::string& pacerPath, const PacerState& state,
                                   const PacerPosition& position) {
  window_.Stop();
  animation_.Unload();
  if (engineStarted_) {
    EngineShutdown();
    engineStarted_ = false;
  }
  if (!StartEngine() || !LoadAndPlay(pacerPath, state, position)) playing_ = false;
}

void CPacerController::HandOverAndPlay(const PacerState& state, const PacerPosition& position) {
  window_.SetRate(pacer_handover::Rate(state.rate));
  window_.SetInhalePercent(pacer_handover::InhalePercent(state.pattern.inhale));
  window_.SetPauses(pacer_handover::Pause(state.pattern.pauseEx),
                    pacer_handover::Pause(state.pattern.pauseIn));
  window_.SetPositionPercent(static_cast<float>(position.x), static_cast<float>(position.y));
  window_.SetDisplay(position.display);
  window_.SetScale(pacer_handover::ScaleFactor(state.scaleX), pacer_handover::ScaleFactor(state.scaleY));
  window_.SetOpacity(pacer_handover::Alpha(state.opacity));
  applied_ = state;
  playing_ = true;
  static_cast<void>(window_.Play(&animation_));
}

void CPacerController::Apply(const PacerState& wanted) {
  // A preview of what already plays would only make the shape flicker.
  if (!engineStarted_ || !playing_ || wanted == applied_) return;
  if (wanted.rate != applied_.rate) window_.SetRate(pacer_handover::Rate(wanted.rate));
  if (wanted.pattern != applied_.pattern) {
    // The exhale takes the rest of each breath, so only the inhale's share is
    // handed over; the pause after the exhale comes first. A change of the
    // exhale share alone still restarts the pacer.
    window_.SetInhalePercent(pacer_handover::InhalePercent(wanted.pattern.inhale));
    window_.SetPauses(pacer_handover::Pause(wanted.pattern.pauseEx),
                      pacer_handover::Pause(wanted.pattern.pauseIn));
  }
  if (wanted.opacity != applied_.opacity) window_.SetOpacity(pacer_handover::Alpha(wanted.opacity));
  if (wanted.scaleX != applied_.scaleX || wanted.scaleY != applied_.scaleY)
    window_.ApplyScale(pacer_handover::ScaleFactor(wanted.scaleX),
                       pacer_handover::ScaleFactor(wanted.scaleY));
  applied_ = wanted;
  Restart();
}

void CPacerController::Restart() {
  // Playing starts over from the animation's position, which Play's first
  // drawing steps on; putting it back continues the motion without a jump.
  const int framePosition = animation_.FramePosition();
  window_.Stop();
  static_cast<void>(window_.Play(&animation_));
  animation_.SetFramePosition(framePosition);
}

void CPacerController::StopAndShutDownEngine() {
  window_.Stop();
  playing_ = false;
  animation_.Unload();
  engineStarted_ = false;
  EngineShutdown();
}

void CPacerController::StopAtExit() {
  if (playing_ || engineStarted_) StopAndShutDownEngine();
}
