#include "ChangeAppearanceDlg.h"
#include "HalcyraApp.h"
#include "PacerFolder.h"
#include "PacerHandover.h"
#include "PacerPaths.h"
#include "PacerSettingsFile.h"
#include "PlainFileName.h"
#include "SettingsFormat.h"
#include "StoredValueLimits.h"

namespace {
constexpr char kNoStyleText[] = "An animation style needs to first be selected.";
constexpr char kNoStyleCaption[] = "No Style Selected";
}  // namespace

void CHalcyraApp::FindStartupPacer() {
  // No program folder: the paths below would fall back on the current drive.
  if (pacersFolder.empty()) return;
  ReadLastPacerRun();
  // A name that is no plain file name counts as none: put after the folder it
  // would name a device, another folder or a set of files, and its settings
  // file would be written there.
  if (!IsPlainFileName(pacerName)) pacerName.clear();
  if (!pacerName.empty()) {
    pacerPath = pacer_paths::PacerPath(pacersFolder, pacerName);
    if (pacer_folder::IsPlayable(pacersFolder, pacerName)) {
      DerivePacerIniPath();
      ReadPacerSettings();
      StartPacer();
      return;
    }
  }
  // The last pacer is gone, or none was recorded, or it is no file on disk (a
  // folder of that name): the first one found stands in and is remembered
  // from now on.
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
  opacity = stored_value_limits::Opacity(ReadOpacity(file.ReadText(kPacerOpacityKey)));
  scaleX = stored_value_limits::Scale(ReadWholePercent(file.ReadText(kPacerScaleXKey), kDefaultScale));
  scaleY = stored_value_limits::Scale(ReadWholePercent(file.ReadText(kPacerScaleYKey), kDefaultScale));
  maintainAspect = ReadMaintainAspect(file.ReadText(kPacerMaintainAspectKey));
  // What the pacer was last handed is recorded by the play that follows.
  ReloadPositionAndPattern();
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

PacerState CHalcyraApp::CurrentPacerState() const { return {bpm, Pattern(), opacity, scaleX, scaleY}; }

PacerPosition CHalcyraApp::CurrentPosition() const { return {posX, posY, posDisplay}; }

void CHalcyraApp::StartPacer() {
  // Loading again would add the file's frames to those the pacer holds.
  if (pacer.Playing()) return;
  if (!pacer.EngineStarted()) {
    if (pacerPath.empty()) {
      MessageBoxA(nullptr, kNoStyleText, kNoStyleCaption, MB_OK);
      return;
    }
    if (!pacer.StartEngine()) return;
  }
  static_cast<void>(pacer.LoadAndPlay(pacerPath, CurrentPacerState(), CurrentPosition()));
  NotePacerStarted();
  PacerSightChanged();
}

void CHalcyraApp::StopPacer() {
  NotePacerStopping();
  pacer.StopAndShutDownEngine();
  PacerSightChanged();
}

void CHalcyraApp::OnDesktopUnseen() {
  pacer.Window().Pause();
  PacerSightChanged();
}

void CHalcyraApp::OnDesktopSeen() {
  pacer.Window().Resume();
  PacerSightChanged();
}

void CHalcyraApp::OnDragEnded(const pacer_placement::PacerPlace& place) {
  posX = pacer_handover::WholePercent(place.xPercent);
  posY = pacer_handover::WholePercent(place.yPercent);
  posDisplay = place.display;
  SavePosition();
}

void CHalcyraApp::OnDestroyed() { RemoveTrayIcon(); }

void CHalcyraApp::RestartPacer() { pacer.Restart(); }

void CHalcyraApp::TakeChosenPacer(const std::string& chosenPacerPath, const std::string& chosenIniPath) {
  // The pacer that already plays is not restarted, and nothing is saved.
  if (chosenPacerPath.empty() || chosenPacerPath == pacerPath) return;
  pacerPath = chosenPacerPath;
  pacerIniPath = chosenIniPath;
  pacerName = pacer_paths::FileName(pacerPath);
  ReadPacerSettings();
  SaveLastPacerRun();
  // Without a pacer playing, the choice waits for the next start.
  if (!pacer.Playing()) return;
  // The new pacer starts a breath of its own.
  NotePacerStopping();
  pacer.PlayInstead(pacerPath, CurrentPacerState(), CurrentPosition());
  // A pacer that did not load shows nothing: a session's clock stands still.
  PacerSightChanged();
}

void CHalcyraApp::ApplyAppearance(int newOpacity, int newScaleX, int newScaleY) {
  // Opacity first, then scale: a change of both restarts the pacer twice.
  PacerState wanted = pacer.Applied();
  wanted.opacity = newOpacity;
  pacer.Apply(wanted);
  wanted.scaleX = newScaleX;
  wanted.scaleY = newScaleY;
  pacer.Apply(wanted);
}

// The Change Appearance flow and its preview.
void CHalcyraApp::ChangeAppearance() {
  const int keptOpacity = opacity;
  const int keptScaleX = scaleX;
  const int keptScaleY = scaleY;
  const bool keptMaintainAspect = maintainAspect;
  {
    const command_line::CBlockingDialog blocking(BlockingDialogs(), command_line::Dialog::kChangeAppearance);
    CChangeAppearanceDlg dialog;
    dialog.SetOpacityTenths(opacity);
    dialog.SetScaleXPercent(scaleX);
    dialog.SetScaleYPercent(scaleY);
    dialog.SetMaintainAspect(maintainAspect ? 1 : 0);
    // Preview's command reads the values being tried through this.
    openAppearanceDlg = &dialog;
    if (dialog.DoModal() == IDOK) {
      AcceptAppearance({dialog.GetOpacityTenths(), dialog.GetScaleXPercent(), dialog.GetScaleYPercent(),
                        dialog.GetMaintainAspect() != 0});
    } else {
      opacity = keptOpacity;
      scaleX = keptScaleX;
      scaleY = keptScaleY;
      maintainAspect = keptMaintainAspect;
    }
    openAppearanceDlg = nullptr;
  }
  // After OK this applies what was not previewed; after any other end it
  // undoes a preview.
  ApplyAppearance(opacity, scaleX, scaleY);
}

void CHalcyraApp::AcceptAppearance(const Appearance& appearance) {
  opacity = appearance.opacityTenths;
  scaleX = appearance.scaleXPercent;
  scaleY = appearance.scaleYPercent;
  maintainAspect = appearance.maintainAspect;
  // The appearance belongs to the current pacer: only its own settings file
  // is written, never the store.
  WritePacerSettings();
}

void CHalcyraApp::PreviewAppearance() {
  if (openAppearanceDlg == nullptr) {
    ApplyAppearance(opacity, scaleX, scaleY);
    return;
  }
  ApplyAppearance(openAppearanceDlg->GetOpacityTenths(), openAppearanceDlg->GetScaleXPercent(),
                  openAppearanceDlg->GetScaleYPercent());
}
