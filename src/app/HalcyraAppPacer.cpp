#include "ChangeAppearanceDlg.h"
#include "EngineUtil.h"
#include "HalcyraApp.h"
#include "PacerFolder.h"
#include "PacerHandover.h"
#include "PacerPaths.h"
#include "PacerSettingsFile.h"
#include "SettingsFormat.h"

namespace {
constexpr char kNoStyleText[] = "An animation style needs to first be selected.";
constexpr char kNoStyleCaption[] = "No Style Selected";

// The program file's module, as everywhere in the program: the pacer window's
// class is registered for it.
HINSTANCE ProgramInstance() { return GetModuleHandleA(nullptr); }
}  // namespace

void CHalcyraApp::FindStartupPacer() {
  // No program folder: the paths below would fall back on the current drive.
  if (pacersFolder.empty()) return;
  ReadLastPacerRun();
  if (!pacerName.empty()) {
    pacerPath = pacer_paths::PacerPath(pacersFolder, pacerName);
    if (pacer_folder::Exists(pacerPath)) {
      DerivePacerIniPath();
      ReadPacerSettings();
      StartPacer();
      return;
    }
  }
  // The last pacer is gone (or none was recorded): the first one found stands
  // in and is remembered from now on.
  const std::optional<std::string> firstPacer = pacer_folder::FirstPacerName(pacersFolder);
  if (!firstPacer) return;
  pacerName = *firstPacer;
  pacerPath = pacer_paths::PacerPath(pacersFolder, pacerName);
  SaveLastPacerRun();
  DerivePacerIniPath();
  ReadPacerSettings();
  StartPacer();
}

void CHalcyraApp::DerivePacerIniPath() { pacerIniPath = pacer_paths::SettingsPath(pacerPath); }

void CHalcyraApp::ReadPacerSettings() {
  if (pacerIniPath.empty()) DerivePacerIniPath();
  const CPacerSettingsFile file(pacerIniPath, userPacersFolder);
  if (!file.Read(kPacerNameKey)) {
    // A pacer seen for the first time starts with the appearance held in the
    // store and gets a settings file of its own. Reading the store also
    // reads its LastPacerRun, which must not replace the pacer being read.
    const std::string keptName = pacerName;
    LoadSettings();
    pacerName = keptName;
    WritePacerSettings();
  }
  opacity = ReadOpacity(file.ReadText(kPacerOpacityKey));
  scaleX = ReadWholePercent(file.ReadText(kPacerScaleXKey), kDefaultScale);
  scaleY = ReadWholePercent(file.ReadText(kPacerScaleYKey), kDefaultScale);
  maintainAspect = ReadMaintainAspect(file.ReadText(kPacerMaintainAspectKey));
  ReloadPositionAndPattern();

  appliedScaleY = scaleY;
  appliedExhale = exhale;
  appliedScaleX = scaleX;
  appliedPauseEx = pauseEx;
  appliedOpacity = opacity;
  appliedBpm = bpm;
  appliedInhale = inhale;
  appliedPauseIn = pauseIn;
}

void CHalcyraApp::WritePacerSettings() {
  if (pacerIniPath.empty()) DerivePacerIniPath();
  if (pacerIniPath.empty()) return;
  CPacerSettingsFile(pacerIniPath, userPacersFolder)
      .Write({{kPacerNameKey, pacerName},
              {kPacerOpacityKey, TenthsAsPercentText(opacity)},
              {kPacerScaleXKey, WholeText(scaleX)},
              {kPacerScaleYKey, WholeText(scaleY)},
              {kPacerMaintainAspectKey, FlagText(maintainAspect)}});
}

void CHalcyraApp::StartPacer() {
  if (!engineStarted) {
    if (pacerPath.empty()) {
      MessageBoxA(nullptr, kNoStyleText, kNoStyleCaption, MB_OK);
      return;
    }
    if (EngineStartup() != engine_result::kDone) return;
    engineStarted = true;
  }
  static_cast<void>(LoadAndPlay());
}

bool CHalcyraApp::LoadAndPlay() {
  if (animWnd.Create(ProgramInstance()) != engine_result::kDone) return false;
  // A pacer that cannot be read plays without frames, which shows nothing.
  static_cast<void>(animation.Load(pacerPath.c_str()));
  HandOverAndPlay();
  return true;
}

void CHalcyraApp::HandOverAndPlay() {
  animWnd.SetRate(pacer_handover::Rate(bpm));
  animWnd.SetInhalePercent(pacer_handover::InhalePercent(inhale));
  animWnd.SetPauses(pacer_handover::Pause(pauseEx), pacer_handover::Pause(pauseIn));
  animWnd.SetPositionPercent(static_cast<float>(posX), static_cast<float>(posY));
  animWnd.SetScale(pacer_handover::ScaleFactor(scaleX), pacer_handover::ScaleFactor(scaleY));
  animWnd.SetOpacity(pacer_handover::Alpha(opacity));
  running = true;
  static_cast<void>(animWnd.Play(&animation));
}

void CHalcyraApp::StopPacer() {
  animWnd.Stop();
  running = false;
  animation.Unload();
  engineStarted = false;
  EngineShutdown();
}

void CHalcyraApp::StopPacerAtExit() {
  animWnd.Stop();
  animation.Unload();
}

void CHalcyraApp::RestartPacer() {
  // Playing starts over from the animation's position, which Play's first
  // drawing steps on; putting it back continues the motion without a jump.
  const int framePosition = animation.FramePosition();
  animWnd.Stop();
  static_cast<void>(animWnd.Play(&animation));
  animation.SetFramePosition(framePosition);
}

void CHalcyraApp::SwitchToPacer(const std::string& chosenPacerPath, const std::string& chosenIniPath) {
  // The pacer that already plays is not restarted, and nothing is saved.
  if (chosenPacerPath.empty() || chosenPacerPath == pacerPath) return;
  pacerPath = chosenPacerPath;
  pacerIniPath = chosenIniPath;
  pacerName = pacer_paths::FileName(pacerPath);
  ReadPacerSettings();
  SaveLastPacerRun();
  // Without a pacer playing, the choice waits for the next start.
  if (!running) return;
  RestartWithPacer();
}

void CHalcyraApp::RestartWithPacer() {
  animWnd.Stop();
  animation.Unload();
  if (engineStarted) {
    EngineShutdown();
    engineStarted = false;
  }
  if (EngineStartup() != engine_result::kDone) {
    running = false;
    return;
  }
  engineStarted = true;
  if (!LoadAndPlay()) running = false;
}

void CHalcyraApp::ApplyAppearance(int newOpacity, int newScaleX, int newScaleY) {
  if (!engineStarted) return;
  // Opacity first, then scale: a change of both restarts the pacer twice.
  if (newOpacity != appliedOpacity && running) {
    appliedOpacity = newOpacity;
    animWnd.SetOpacity(pacer_handover::Alpha(newOpacity));
    RestartPacer();
  }
  if (running && (newScaleX != appliedScaleX || newScaleY != appliedScaleY)) {
    appliedScaleX = newScaleX;
    appliedScaleY = newScaleY;
    animWnd.ApplyScale(pacer_handover::ScaleFactor(newScaleX), pacer_handover::ScaleFactor(newScaleY));
    RestartPacer();
  }
}
