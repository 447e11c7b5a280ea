#include "SettingsFormat.h"

// The store reads its numbers as the dialogs' boxes read them, so that a value
// means the same wherever its text stands.
#include "NumberReader.h"

std::string FlagText(bool flag) { return flag ? "1" : "0"; }

std::string AppPathText(const std::string& exePath) { return exePath.substr(0, exePath.rfind('\\')); }

int ReadWholePercent(const std::string& text, int fallback) {
  return text.empty() ? fallback : ReadScaledWhole(text, 1);
}

bool ReadMaintainAspect(const std::string& text) {
  return text.empty() ? kDefaultMaintainAspect : ReadScaledWhole(text, 1) > 0;
}

int ReadOpacity(const std::string& text) {
  return text.empty() ? kDefaultOpacity : ReadScaledDecimal(text, 10);
}

int ReadRate(const std::string& text) {
  const int rate = text.empty() ? kDefaultRate : ReadScaledDecimal(text, 100);
  // Only an edited store holds a rate of zero or less; it has no breath
  // period, so the default stands in for it.
  return rate > 0 ? rate : kDefaultRate;
}

int ReadShare(const std::string& text) { return text.empty() ? kDefaultShare : ReadScaledWhole(text, 10); }

int ReadPause(const std::string& text) {
  return text.empty() ? kDefaultPause : ReadScaledDecimal(text, 1000);
}

SoundStyle ReadSoundStyle(const std::string& text) {
  return SoundStyleNamed(text).value_or(SoundStyle::kOff);
}

int ReadSoundVolume(const std::string& text) {
  return text.empty() ? SoundChoice::kDefaultVolume : ClampVolume(ReadScaledWhole(text, 1));
}

bool ReadFlag(const std::string& text) { return ReadScaledWhole(text, 1) > 0; }

bool GreetingIsShown(const std::optional<std::string>& text) {
  return !text || ReadScaledWhole(*text, 1) > 0;
}
