// The application's settings operations: what is read from the settings key
// and when, and what each confirmed change writes back.
#include "HalcyraApp.h"
#include "SettingsFormat.h"
#include "SettingsStore.h"
#include "StoredValueLimits.h"

namespace {

constexpr char kGreetingShown[] = "1";
constexpr char kGreetingOff[] = "0";

struct FirstRunModeSet {
  const char* prefix;
  ModeSet set;
};

// The special-mode sets as a first run writes them, in this order.
constexpr FirstRunModeSet kFirstRunModeSets[] = {
    {kYourSpecialModePrefix, {500, 500, 0, 0}},
    {kMoreCalmingPrefix, {400, 600, 0, 0}},
    {kExtraCalmingPrefix, {300, 700, 5000, 0}},
    {kRemoveModePrefix, {500, 500, 0, 0}},
};

void ReadPosition(const CSettingsKey& key, CHalcyraApp& app) {
  app.posX = ReadWholePercent(key.ReadText(kPosnXValue), kDefaultPosX);
  app.posY = ReadWholePercent(key.ReadText(kPosnYValue), kDefaultPosY);
  app.posDisplay = key.ReadText(kPosnDisplayValue);
}

void ReadPattern(const CSettingsKey& key, CHalcyraApp& app) {
  app.bpm = stored_value_limits::Rate(ReadRate(key.ReadText(kBpmValue)));
  app.SetPattern(stored_value_limits::Pattern(key.ReadModeSet(kCurrentPatternPrefix)));
}

// Every value but AppPath, from the members as they stand; no PosnDisplay.
void WriteFirstRunValues(const CSettingsKey& key, const CHalcyraApp& app) {
  key.WriteText(kLastPacerRunValue, app.pacerName);
  key.WriteText(kOpacityValue, TenthsAsPercentText(app.opacity));
  key.WriteText(kPosnXValue, WholeText(app.posX));
  key.WriteText(kPosnYValue, WholeText(app.posY));
  // The first-run place is on the main display, whichever display the pacer
  // was last dropped on.
  key.DeleteValue(kPosnDisplayValue);
  key.WriteText(kScaleXValue, WholeText(app.scaleX));
  key.WriteText(kScaleYValue, WholeText(app.scaleY));
  key.WriteText(kMaintainAspectValue, FlagText(app.maintainAspect));
  key.WriteText(kBpmValue, RateText(app.bpm));
  key.WriteModeSet(kCurrentPatternPrefix, app.Pattern());
  key.WriteText(kDisplayGreetingValue, kGreetingShown);
  for (const FirstRunModeSet& modeSet : kFirstRunModeSets) key.WriteModeSet(modeSet.prefix, modeSet.set);
}

}  // namespace

void CHalcyraApp::LoadSettings() {
  const CSettingsStore store;
  // A new store is recognised by its Opacity value alone, and only by one that
  // is not there at all: one that is there but cannot be read (empty, of
  // another type, too long) takes its default alone, and the user's other
  // settings stay as they are.
  if (!store.OpenForReading().HasValue(kOpacityValue)) WriteFirstRunDefaults();
  const CSettingsKey key = store.OpenForReading();
  if (!key) return;
  pacerName = key.ReadText(kLastPacerRunValue);
  opacity = stored_value_limits::Opacity(ReadOpacity(key.ReadText(kOpacityValue)));
  ReadPosition(key, *this);
  scaleX = stored_value_limits::Scale(ReadWholePercent(key.ReadText(kScaleXValue), kDefaultScale));
  scaleY = stored_value_limits::Scale(ReadWholePercent(key.ReadText(kScaleYValue), kDefaultScale));
  maintainAspect = ReadMaintainAspect(key.ReadText(kMaintainAspectValue));
  ReadPattern(key, *this);
}

void CHalcyraApp::WriteFirstRunDefaults() {
  const CSettingsStore store;
  store.CreateKey();
  WriteFirstRunValues(store.OpenForWriting(), *this);
  // Opened again on its own: the program's folder is written even when the
  // values above could not be; never an empty one.
  if (!exePath.empty()) store.OpenForWriting().WriteText(kAppPathValue, AppPathText(exePath));
}

void CHalcyraApp::ReloadPositionAndPattern() {
  const CSettingsKey key = CSettingsStore().OpenForReading();
  if (!key) return;
  ReadPosition(key, *this);
  ReadPattern(key, *this);
}

void CHalcyraApp::ReadLastPacerRun() {
  pacerName = CSettingsStore().OpenForReading().ReadText(kLastPacerRunValue);
}

void CHalcyraApp::SaveRate() { CSettingsStore().OpenForWriting().WriteText(kBpmValue, RateText(bpm)); }

void CHalcyraApp::SavePattern() {
  CSettingsStore().OpenForWriting().WriteModeSet(kCurrentPatternPrefix, Pattern());
}

void CHalcyraApp::SaveYourSpecialMode() {
  CSettingsStore().OpenForWriting().WriteModeSet(kYourSpecialModePrefix, Pattern());
}

void CHalcyraApp::SaveLastPacerRun() {
  CSettingsStore().OpenForWriting().WriteText(kLastPacerRunValue, pacerName);
}

void CHalcyraApp::SavePosition() {
  const CSettingsKey key = CSettingsStore().OpenForWriting();
  key.WriteText(kPosnXValue, WholeText(posX));
  key.WriteText(kPosnYValue, WholeText(posY));
  key.WriteText(kPosnDisplayValue, posDisplay);
}

void CHalcyraApp::TurnGreetingOff() {
  CSettingsStore().OpenForWriting().WriteText(kDisplayGreetingValue, kGreetingOff);
}
