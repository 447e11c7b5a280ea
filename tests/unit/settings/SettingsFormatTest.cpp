/*
 * Checks how settings travel between their stored text and the integers held in memory. The
 * readers scale and truncate the text, fall back to a default or to zero where it is missing or no
 * number, and limit what does not fit. The writers go the other way with fewer digits, so the
 * round-trip tests at the end pin down which values come back unchanged. The tables of cases drive
 * parameterised tests through plain function pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <ostream>
#include <string>

#include "SettingsFormat.h"

namespace {

// One reader applied to one text. The label in reader goes into the test's name and its failure
// message; read is the function under test.
struct ReadCase {
  const char* reader;
  int (*read)(const std::string&);
  const char* text;
  int expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.reader << " of \"" << c.text << '"'; }

// ReadWholePercent also takes the default to use, so this wrapper fixes it to give the
// one-argument signature that ReadCase::read needs.
int ReadPosX(const std::string& text) { return ReadWholePercent(text, kDefaultPosX); }

class SettingsReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsReadTest, TurnsTheStoredTextIntoTheValueHeldInMemory) {
  EXPECT_EQ(GetParam().read(GetParam().text), GetParam().expected);
}

// Rates are held in hundredths, pauses in thousandths of the written number, opacities and shares
// in tenths of a percent, positions and volumes in whole percent. Missing text and text that is no
// number are different cases: an empty pause gives kDefaultPause, while "fast" gives 0. Only the
// rate takes its default for both. Numbers too large for an int end at INT_MAX or INT_MIN instead
// of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsReadTest,
    ::testing::Values(
        // Decimal readings truncate: 10.2 x 100 is just below 1020 in double precision.
        ReadCase{"rate", ReadRate, "10.2", 1019}, ReadCase{"rate", ReadRate, "8.7", 869},
        ReadCase{"rate", ReadRate, "10.0", 1000}, ReadCase{"rate", ReadRate, "7.5", 750},
        ReadCase{"rate", ReadRate, "  6.25 bpm", 625}, ReadCase{"rate", ReadRate, "", kDefaultRate},
        // A rate of zero or less has no breath period and is taken as the default.
        ReadCase{"rate", ReadRate, "fast", kDefaultRate}, ReadCase{"rate", ReadRate, "0", kDefaultRate},
        ReadCase{"rate", ReadRate, "-5.0", kDefaultRate}, ReadCase{"rate", ReadRate, "nan", kDefaultRate},
        ReadCase{"rate", ReadRate, "1e300", INT_MAX}, ReadCase{"pause", ReadPause, "2.5", 2500},
        ReadCase{"pause", ReadPause, "5.0", 5000}, ReadCase{"pause", ReadPause, "fast", 0},
        ReadCase{"pause", ReadPause, "", kDefaultPause}, ReadCase{"pause", ReadPause, "-1.5", -1500},
        ReadCase{"pause", ReadPause, "-1e30", INT_MIN}, ReadCase{"opacity", ReadOpacity, "55.5", 555},
        ReadCase{"opacity", ReadOpacity, "50", 500}, ReadCase{"opacity", ReadOpacity, "", kDefaultOpacity},
        ReadCase{"opacity", ReadOpacity, "fast", 0},
        // Shares are whole percent: the integer part only, then tenths.
        ReadCase{"share", ReadShare, "40", 400}, ReadCase{"share", ReadShare, "45.7", 450},
        ReadCase{"share", ReadShare, "-3", -30}, ReadCase{"share", ReadShare, "", kDefaultShare},
        ReadCase{"share", ReadShare, "99999999999", INT_MAX}, ReadCase{"percent", ReadPosX, " +75%", 75},
        ReadCase{"percent", ReadPosX, "-20", -20}, ReadCase{"percent", ReadPosX, "1e3", 1},
        ReadCase{"percent", ReadPosX, "", kDefaultPosX},
        // The store reads numbers as the boxes do: words and hexadecimal are no number.
        ReadCase{"rate", ReadRate, "inf", kDefaultRate}, ReadCase{"pause", ReadPause, "0x10", 0},
        ReadCase{"opacity", ReadOpacity, "infinity", 0},
        // The sound's volume keeps to the slider's range; missing, its default.
        ReadCase{"volume", ReadSoundVolume, "", SoundChoice::kDefaultVolume},
        ReadCase{"volume", ReadSoundVolume, "65", 65}, ReadCase{"volume", ReadSoundVolume, "250", 100},
        ReadCase{"volume", ReadSoundVolume, "-7", 0}, ReadCase{"volume", ReadSoundVolume, "loud", 0}),
    [](const ::testing::TestParamInfo<ReadCase>& testCase) {
      // GoogleTest requires unique names made of letters, digits and underscores. Many cases share
      // a label, so the index tells them apart.
      return std::string(testCase.param.reader) + "_" + std::to_string(testCase.index);
    });

TEST(SettingsSoundTest, TheStyleIsReadByItsNameAndAnythingElseIsOff) {
  EXPECT_EQ(ReadSoundStyle("bells"), SoundStyle::kBells);
  EXPECT_EQ(ReadSoundStyle("Tone"), SoundStyle::kTone);
  EXPECT_EQ(ReadSoundStyle("own"), SoundStyle::kOwn);
  EXPECT_EQ(ReadSoundStyle("off"), SoundStyle::kOff);
  EXPECT_EQ(ReadSoundStyle(""), SoundStyle::kOff);
  // The name must match in full, so a trailing space is enough to turn the sound off, and so is a
  // number in place of a name.
  EXPECT_EQ(ReadSoundStyle("bells "), SoundStyle::kOff);
  EXPECT_EQ(ReadSoundStyle("2"), SoundStyle::kOff);
  // Ties the writer to the reader: a style whose name were changed in only one of them would come
  // back as a different style here.
  for (const SoundStyle style : {SoundStyle::kOff, SoundStyle::kBells, SoundStyle::kTone, SoundStyle::kOwn})
    EXPECT_EQ(ReadSoundStyle(SoundStyleName(style)), style);
}

TEST(SettingsSoundTest, AFlagHoldsOnlyForANumberAboveZero) {
  EXPECT_TRUE(ReadFlag("1"));
  EXPECT_FALSE(ReadFlag("0"));
  EXPECT_FALSE(ReadFlag(""));
  EXPECT_FALSE(ReadFlag("yes"));
}

// Unlike ReadFlag, which takes empty text as false, this reader takes it as true, so a missing
// value keeps the aspect ratio.
TEST(SettingsFlagTest, MaintainAspectHoldsOnlyForANumberAboveZero) {
  const struct {
    const char* text;
    bool expected;
  } cases[] = {{"0", false}, {"-1", false}, {"2", true}, {"1", true}, {"yes", false}, {"", true}};
  for (const auto& c : cases) EXPECT_EQ(ReadMaintainAspect(c.text), c.expected) << '"' << c.text << '"';
}

// A missing value and an empty one differ here: nullopt shows the greeting, empty text does not.
// That is why the function takes an optional and not just a string.
TEST(SettingsFlagTest, OnlyAMissingGreetingValueOrANumberAboveZeroShowsTheGreeting) {
  EXPECT_TRUE(GreetingIsShown(std::nullopt));
  const struct {
    const char* text;
    bool expected;
  } cases[] = {{"", false}, {"0", false}, {"-1", false}, {"1", true}, {"3 times", true}};
  // The explicit std::string makes sure that the empty case is passed as a value that is present.
  for (const auto& c : cases)
    EXPECT_EQ(GreetingIsShown(std::string(c.text)), c.expected) << '"' << c.text << '"';
}

struct WriteCase {
  std::string (*write)(int);
  int value;
  const char* text;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.value << " written \"" << c.text << '"'; }

class SettingsWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SettingsWriteTest, WritesTheStoredText) {
  EXPECT_EQ(GetParam().write(GetParam().value), GetParam().text);
}

// The writers cut off digits instead of rounding: 625 becomes "6.2", and -15 tenths become "-1",
// towards zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsWriteTest,
    ::testing::Values(WriteCase{RateText, 625, "6.2"}, WriteCase{RateText, 750, "7.5"},
                      WriteCase{RateText, 1000, "10.0"}, WriteCase{RateText, 0, "0.0"},
                      WriteCase{PauseText, 5000, "5.0"}, WriteCase{PauseText, 2500, "2.5"},
                      WriteCase{PauseText, 0, "0.0"}, WriteCase{TenthsAsPercentText, 555, "55"},
                      WriteCase{TenthsAsPercentText, 500, "50"}, WriteCase{TenthsAsPercentText, -15, "-1"},
                      WriteCase{WholeText, -20, "-20"}, WriteCase{WholeText, 100, "100"}));

// The step is 10 because the text has one decimal, so a finer rate could not come back whole. For
// the six listed, the decimal times 100 falls just under the whole number and truncation takes one
// off: 510 is written "5.1" and read as 509.
TEST(SettingsRoundTripTest, RatesFrom5To12ReadBackAsWrittenButForSixThatLandJustBelow) {
  const int landBelow[] = {510, 820, 870, 920, 970, 1020};
  for (int rate = 500; rate <= 1200; rate += 10) {
    const bool below = std::find(std::begin(landBelow), std::end(landBelow), rate) != std::end(landBelow);
    EXPECT_EQ(ReadRate(RateText(rate)), below ? rate - 1 : rate) << RateText(rate);
  }
}

// Steps of 100 are tenths of a second, the finest that the written text can hold.
TEST(SettingsRoundTripTest, PausesFrom0To10SecondsReadBackExactly) {
  for (int pause = 0; pause <= 10000; pause += 100)
    EXPECT_EQ(ReadPause(PauseText(pause)), pause) << PauseText(pause);
}

TEST(SettingsFlagTest, FlagsAndTheProgramFolderAreWrittenAsText) {
  EXPECT_EQ(FlagText(true), "1");
  EXPECT_EQ(FlagText(false), "0");
  EXPECT_EQ(AppPathText("C:\\Program Files\\Halcyra\\Halcyra.exe"), "C:\\Program Files\\Halcyra");
  // The last backslash goes along with the file name, so a program in the root of a drive leaves
  // just the drive letter and its colon.
  EXPECT_EQ(AppPathText("C:\\Halcyra.exe"), "C:");
}

}  // namespace
