/*
 * Turns a pattern into one text of five fields and back. Reading runs in stages, each of which can
 * refuse the text: split into fields, check the form of each, scale to the units in memory, then
 * check the limits. IsSavable and StoredAlike go through the written text too, so they judge what
 * would be stored rather than the numbers in memory.
 */
#include "PatternText.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "BreathingLimits.h"
#include "NumberReader.h"
#include "ValueText.h"

namespace {

constexpr char kFieldSeparator = ';';
constexpr std::size_t kFieldCount = 5;
// The scales by which the settings key's texts become the units in memory.
constexpr int kRateScale = 100;
constexpr int kShareScale = 10;
constexpr int kPauseScale = 1000;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Digits only, at least one: no sign, exponent or other text that the
// lenient readers of the store would pass over.
bool IsPlainWhole(std::string_view text) {
  // The test for empty is needed because all_of is true of an empty range.
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// The five fields, or none when there are more or fewer.
std::optional<std::array<std::string_view, kFieldCount>> Fields(std::string_view text) {
  std::array<std::string_view, kFieldCount> fields;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const std::size_t end = text.find(kFieldSeparator);
    const bool last = i + 1 == kFieldCount;
    // A separator must follow each of the first four fields and none the fifth. "7.5;50;50;4.0" is
    // refused at i = 3, where no separator is left, and a text of six fields at i = 4, where one
    // is still found.
    if (last != (end == std::string_view::npos)) return std::nullopt;
    fields[i] = Trimmed(text.substr(0, end));
    if (!last) text.remove_prefix(end + 1);
  }
  return fields;
}

bool Within(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

bool IsWithinLimits(const BreathingPattern& pattern) {
  using namespace breathing_limits;
  const ModeSet& set = pattern.set;
  // The sum is tested besides the ranges because two shares can each be in range and still not
  // make a whole breath.
  return Within(pattern.rate, kSlowestRate, kFastestRate) && Within(set.inhale, kLeastShare, kMostShare) &&
         Within(set.exhale, kLeastShare, kMostShare) && set.inhale + set.exhale == kWholeBreath &&
         Within(set.pauseIn, 0, kLongestPause) && Within(set.pauseEx, 0, kLongestPause);
}

}  // namespace

std::string PatternValueText(const BreathingPattern& pattern) {
  const std::string separator(1, kFieldSeparator);
  return RateText(pattern.rate) + separator + TenthsAsPercentText(pattern.set.inhale) + separator +
         TenthsAsPercentText(pattern.set.exhale) + separator + PauseText(pattern.set.pauseIn) + separator +
         PauseText(pattern.set.pauseEx);
}

std::optional<BreathingPattern> ReadPatternValue(std::string_view text) {
  const auto fields = Fields(text);
  if (!fields) return std::nullopt;
  const auto& [rate, inhale, exhale, pauseIn, pauseEx] = *fields;
  if (!IsPlainDecimal(rate) || !IsPlainWhole(inhale) || !IsPlainWhole(exhale) || !IsPlainDecimal(pauseIn) ||
      !IsPlainDecimal(pauseEx))
    return std::nullopt;
  // "7.5;50;50;4.0;4.0" becomes a rate of 750, shares of 500 and 500 and holds of 4000 and 4000.
  const BreathingPattern pattern{
      ReadScaledDecimal(rate, kRateScale),
      {ReadScaledWhole(inhale, kShareScale), ReadScaledWhole(exhale, kShareScale),
       ReadScaledDecimal(pauseIn, kPauseScale), ReadScaledDecimal(pauseEx, kPauseScale)}};
  if (!IsWithinLimits(pattern)) return std::nullopt;
  return pattern;
}

bool IsSavable(const BreathingPattern& pattern) {
  return ReadPatternValue(PatternValueText(pattern)).has_value();
}

bool StoredAlike(const BreathingPattern& a, const BreathingPattern& b) {
  // A difference in memory that the texts do not show does not count.
  return PatternValueText(a) == PatternValueText(b);
}

std::string PatternSummary(const BreathingPattern& pattern) {
  return RateText(pattern.rate) + " breaths a minute, inhale " + TenthsAsPercentText(pattern.set.inhale) +
         " %, holds " + PauseText(pattern.set.pauseIn) + " s and " + PauseText(pattern.set.pauseEx) + " s";
}
