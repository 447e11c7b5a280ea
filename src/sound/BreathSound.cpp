#include "BreathSound.h"

#include "OwnSoundFile.h"
#include "Volume.h"

namespace {

// A test plays each cue as a phase of this length would open it, the exhale
// after the inhale with a short gap.
constexpr uint32_t kTestPhaseMs = 2000;
constexpr uint32_t kTestGapMs = 300;

// The own sounds of a choice; none for a file that is missing or does not
// read, whose cue then rings as the bell.
void TakeOwnSounds(const SoundChoice& choice, CCueSounds& sounds) {
  if (choice.style != SoundStyle::kOwn) {
    sounds.SetOwnSounds(std::nullopt, std::nullopt);
    return;
  }
  sounds.SetOwnSounds(ReadOwnSoundFile(choice.inhaleFile), ReadOwnSoundFile(choice.exhaleFile));
}

}  // namespace

void CBreathSound::Choose(const SoundChoice& choice) {
  choice_ = choice;
  sounds_.SetStyle(choice.style);
  TakeOwnSounds(choice, sounds_);
  schedule_.SetSpan(sounds_.Span());
  // Opened here, where it may take a while, so that the first cue is not
  // late; an open device costs a little processor time even while silent,
  // so it is closed whenever no cue can play.
  if (NeedsDevice())
    static_cast<void>(output_.Open());
  else
    output_.Close();
}

void CBreathSound::OnPhaseEntered(PhaseState entered, double phaseMs) {
  // Followed whatever the style, so that a style chosen later starts in step.
  // The length the phase plays, a whole millisecond short of it at most.
  Perform(schedule_.OnPhaseEntered(entered, static_cast<uint32_t>(phaseMs)));
}

void CBreathSound::OnPacerStopped() {
  Perform(schedule_.OnStopped());
  output_.Close();
}

void CBreathSound::OnPacerUnseen() {
  Perform(schedule_.OnUnseen());
  output_.Close();
}

void CBreathSound::OnPacerSeen() { schedule_.OnSeen(); }

void CBreathSound::Perform(const CueAction& action) {
  switch (action.what) {
    case CueAction::What::kNothing:
      return;
    case CueAction::What::kStop:
      output_.Stop();
      return;
    case CueAction::What::kPlay:
      if (!NeedsDevice()) return;
      output_.Play(ToPcm16(sounds_.SoundFor(action.kind, action.phaseMs), choice_.volume),
                   sounds_.Span() == CueSpan::kWholePhase ? action.phaseMs : 0);
      return;
  }
}

bool CBreathSound::Test(const SoundChoice& choice) {
  if (!output_.Open()) return false;
  CCueSounds sounds;
  sounds.SetStyle(choice.style);
  TakeOwnSounds(choice, sounds);
  Samples both = sounds.SoundFor(CueKind::kInhale, kTestPhaseMs);
  both.resize(both.size() + SamplesIn(kTestGapMs), 0.0f);
  const Samples exhale = sounds.SoundFor(CueKind::kExhale, kTestPhaseMs);
  both.insert(both.end(), exhale.begin(), exhale.end());
  output_.Play(ToPcm16(both, choice.volume));
  return true;
}

void CBreathSound::EndTest() {
  output_.Stop();
  if (!NeedsDevice()) output_.Close();
}

bool CBreathSound::DeviceAvailable() { return CWaveOutput::DeviceExists(); }
