/*
 * Turns the text of the minutes box into a number, capping it at once but raising it to the
 * minimum only on leaving.
 */
#include "BreathingSessionRules.h"

#include "NumberReader.h"
#include "ValueText.h"

void CBreathingSessionRules::FillControls() { controls_.SetMinutesText(WholeText(minutes_)); }

void CBreathingSessionRules::OnBoxTextChanged() {
  minutes_ = ReadScaledWhole(controls_.MinutesText(), 1);
  if (minutes_ > kLongest) {
    minutes_ = kLongest;
    // This runs the function again from inside; the nested call reads 120 and stops.
    controls_.SetMinutesText(WholeText(kLongest));
  }
}

void CBreathingSessionRules::OnBoxLeft() {
  OnBoxTextChanged();
  if (minutes_ < kShortest) {
    minutes_ = kShortest;
    controls_.SetMinutesText(WholeText(kShortest));
  }
}
