#include "SettingsFormat.h"

#include <climits>
#include <cstdlib>

#include "ScaledArithmetic.h"

namespace {

int ClampToInt(long long value) {
  if (value < INT_MIN) return INT_MIN;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

// As atoi reads: blanks skipped, an optional sign, the digits that follow;
// 0 without digits. Too many digits saturate.
int LeadingInteger(const std::string& text) { return ClampToInt(std::strtoll(text.c_str(), nullptr, 10)); }

// As atof reads, scaled and truncated toward zero. An edited value may be far
// beyond int or not a number at all ("nan").
int LeadingDecimalTimes(const std::string& text, int scale) {
  return TruncateSaturating<int>(std::strtod(text.c_str(), nullptr) * scale);
}

}  // namespace

std::string FlagText(bool flag) { return flag ? "1" : "0"; }

std::string AppPathText(const std::string& exePath) { return exePath.substr(0, exePath.rfind('\\')); }

int ReadWholePercent(const std::string& text, int fallback) {
  return text.empty() ? fallback : LeadingInteger(text);
}

bool ReadMaintainAspect(const std::string& text) {
  return text.empty() ? kDefaultMaintainAspect : LeadingInteger(text) > 0;
}

int ReadOpacity(const std::string& text) {
  return text.empty() ? kDefaultOpacity : LeadingDecimalTimes(text, 10);
}

int ReadRate(const std::string& text) {
  const int rate = text.empty() ? kDefaultRate : LeadingDecimalTimes(text, 100);
  // Only an edited store holds a rate of zero or less; it has no breath
  // period, so the default stands in for it.
  return rate > 0 ? rate : kDefaultRate;
}

int ReadShare(const std::string& text) {
  return text.empty() ? kDefaultShare : ClampToInt(static_cast<long long>(LeadingInteger(text)) * 10);
}

int ReadPause(const std::string& text) {
  return text.empty() ? kDefaultPause : LeadingDecimalTimes(text, 1000);
}

bool GreetingIsShown(const std::optional<std::string>& text) { return !text || LeadingInteger(*text) > 0; }
